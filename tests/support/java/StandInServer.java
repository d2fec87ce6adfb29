import java.io.BufferedReader;
import java.io.FileInputStream;
import java.io.InputStreamReader;
import java.lang.management.ManagementFactory;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Base64;
import java.util.Properties;

/** Looks like a Minecraft server from outside: it takes its port, logs and obeys its console. */
public class StandInServer {
  static int stopsToIgnore;

  public static void main(String[] arguments) throws Exception {
    Files.writeString(Path.of("pid"), "" + ProcessHandle.current().pid());
    Properties properties = new Properties();
    properties.load(new FileInputStream("server.properties"));
    ServerSocket listener = new ServerSocket(Integer.parseInt(properties.getProperty("server-port")));
    log("Options " + String.join(" ", ManagementFactory.getRuntimeMXBean().getInputArguments()));
    log("Starting Minecraft server on *:" + listener.getLocalPort());
    log("Done (1.234s)! For help, type \"help\"");

    var console = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
    for (String line; (line = console.readLine()) != null; ) {
      String[] words = line.split(" ", 2);
      obey(words[0], words[words.length - 1], listener);
    }
  }

  static void obey(String command, String rest, ServerSocket listener) throws Exception {
    switch (command) {
      case "say" -> log("[Server] " + rest);
      case "join" -> log(rest + " joined the game");
      case "leave" -> log(rest + " left the game");
      case "print" -> System.out.writeBytes(Base64.getDecoder().decode(rest));
      case "complain" -> System.err.println(rest);
      case "flood" -> {
        for (int i = 1; i <= Integer.parseInt(rest); i++) log("Preparing spawn area, step " + i);
      }
      case "kick" -> {
        try (Socket player = listener.accept()) {
          log("Kicked " + player.getPort());
        }
      }
      case "spawn" -> log("Spawned " + new ProcessBuilder("sleep", rest).inheritIO().start().pid());
      case "hang" -> stopsToIgnore = Integer.MAX_VALUE;
      case "ignore" -> stopsToIgnore = Integer.parseInt(rest);
      case "exit" -> System.exit(Integer.parseInt(rest));
      case "stop" -> {
        log("Stopping the server");
        if (stopsToIgnore-- > 0) return;
        Files.writeString(Files.createDirectories(Path.of("world")).resolve("level.dat"), "saved");
        System.exit(0);
      }
      default -> log("Unknown or incomplete command, see below for error");
    }
    System.out.flush();
  }

  static void log(String message) {
    System.out.println("[20:02:37] [Server thread/INFO]: " + message);
  }
}
