import java.nio.file.Files;
import java.nio.file.Path;

/** Writes its process id and a log, then runs until it is told its exit code or its folder goes. */
public class StandInGame {
  public static void main(String[] arguments) throws Exception {
    Path pid = Path.of("stand-in.pid");
    Path exit = Path.of("stand-in.exit");
    Files.createDirectories(Path.of("logs"));
    Files.writeString(Path.of("logs/latest.log"), "[12:00:00] [Render thread/INFO]: Game started\n");
    Files.writeString(pid, ProcessHandle.current().pid() + "\n");
    while (Files.exists(pid)) {
      if (Files.exists(exit) && Files.size(exit) > 0) {
        int code = Integer.parseInt(Files.readString(exit));
        Files.delete(exit);
        System.exit(code);
      }
      Thread.sleep(20);
    }
  }
}
