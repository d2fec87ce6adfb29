import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * Copies what its jar holds below "data/" into the launcher's folder. The variable INSTALLER_FAULT
 * makes it fail after that ("fails"), or exit with 0 before it ("gives-up"), as the real ones can.
 * With "hangs" it writes the file "installer-hangs" and never ends.
 */
public class StandInInstaller {
  public static void main(String[] arguments) throws Exception {
    Path target = Path.of(arguments[1]);
    if (!arguments[0].equals("--installClient")
        || !Files.readString(target.resolve("launcher_profiles.json")).startsWith("{")) {
      throw new IllegalArgumentException("There is no launcher profile here");
    }
    String fault = System.getenv("INSTALLER_FAULT");
    for (int line = 1; line <= 100; line++) System.out.println("Considering library " + line);
    if ("gives-up".equals(fault)) {
      System.out.println("Failed to validate certificates");
      return;
    }
    if ("hangs".equals(fault)) {
      Files.createFile(target.resolve("installer-hangs"));
      Thread.sleep(Long.MAX_VALUE);
    }
    try (ZipFile jar = new ZipFile(System.getProperty("java.class.path"))) {
      for (ZipEntry entry : Collections.list(jar.entries())) {
        if (!entry.getName().startsWith("data/")) continue;
        Path file = target.resolve(entry.getName().substring("data/".length()));
        Files.createDirectories(file.getParent());
        Files.write(file, jar.getInputStream(entry).readAllBytes());
      }
    }
    if ("fails".equals(fault)) {
      System.err.println("A processor failed");
      System.exit(1);
    }
  }
}
