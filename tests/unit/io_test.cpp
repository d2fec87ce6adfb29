/*
 * Exercises paths, files, tree copies, zip, tar and PNG against a real temporary directory. Most
 * tests lay out files, run one operation and compare the complete list of files left, so that a
 * leftover or an escaped file shows up as well as a lacking one. Errors are compared by their
 * text. Several tests build on their earlier steps, so the order of statements within them
 * matters.
 */
#include "base/text.h"
#include "io/png.h"
#include "io/relative_path.h"
#include "io/tar.h"
#include "io/zip.h"
#include "support.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

TEST(RelativePath, NothingLeadsOut) {
  // The string suffix keeps the text after the zero byte in the last case, which a plain literal
  // would lose. "./c:/a" shows that a drive letter counts even after a leading dot.
  for (const std::string& text :
       {"/a"s, "\\a"s, "C:a"s, "./c:/a"s, ".."s, "a\\..\\b"s, "a/.."s, "a\0b"s}) {
    EXPECT_FALSE(RelativePath::parse(text)) << text;
  }
  // A backslash separates too, and empty and "." parts drop out. What is left is "a" and "..b", an
  // ordinary name despite its dots.
  EXPECT_EQ(RelativePath::parse("./a//.\\..b/")->under("/root"), "/root/a/..b");
  EXPECT_FALSE(safe_relative_path("./"));
  EXPECT_TRUE(is_plain_name("1.14 Pre-Release 1"));
  for (const char* text : {"", ".", "a/", "./a", "a\\b"}) EXPECT_FALSE(is_plain_name(text)) << text;
}

TEST(Files, AFailedReplacementLeavesNoTemporaryFile) {
  const TempDir dir;
  write_atomic(dir / "a/b/settings.json", "old");
  // Writing a file inside makes "taken.json" a folder, which a file cannot replace.
  dir.write("a/taken.json/inside", "");
  EXPECT_EQ(error_of([&] { write_atomic(dir / "a/taken.json", "new"); }),
            "Is a directory (os error 21)");
  EXPECT_THAT(error_of([&] { write_atomic(dir / "a/b/settings.json\0x"s, "new"); }),
              HasSubstr("os error 22"));
  EXPECT_THAT(dir.files("a"), ElementsAre("b/settings.json", "taken.json/inside"));
  EXPECT_EQ(read_file(dir / "a/b/settings.json"), "old");
}

TEST(Files, APipeIsRefusedNotRead) {
  const TempDir dir;
  dir.shell("mkfifo pipe");
  // Opening a pipe that has no writer would block, so the kind of file has to be found out without
  // waiting on it.
  EXPECT_EQ(error_of([&] { read_file_if_exists(dir / "pipe"); }), "not a regular file");
}

TEST(Tree, CopiesTreatLinksAsAskedAndPassOverPipes) {
  const TempDir dir;
  dir.write("outside/x", "12345");
  dir.write("from/sub/\xFF", "abc");
  dir.shell("cd from; mkfifo pipe; ln -s ../outside link; ln -s nowhere dangling");

  // Only "abc" is counted, which makes 3 bytes: the links and the pipe add nothing.
  EXPECT_EQ(copy_tree(dir / "from", dir / "skip", Links::skip).bytes, 3U);
  EXPECT_THAT(dir.files("skip"), ElementsAre("sub/\xFF"));
  copy_tree(dir / "from", dir / "keep", Links::keep);
  EXPECT_THAT(dir.files("keep"), ElementsAre("dangling", "link", "sub/\xFF"));
  // The target lies inside the source, so the copy must not descend into itself. The dangling link
  // has nothing to follow and is left out.
  copy_tree(dir / "from", dir / "from/inner", Links::follow);
  EXPECT_THAT(dir.files("from/inner"), ElementsAre("link/x", "sub/\xFF"));

  // Through the link, source and target are the same file. Copying it onto itself could empty it,
  // so no file may be copied.
  EXPECT_EQ(copy_tree(dir / "outside/x", dir / "from/link/x", Links::skip).files, 0U);
  // This link leads from "sub" back to "from", so following it would never end.
  dir.shell("ln -s .. from/sub/up");
  EXPECT_THAT(error_of([&] { copy_tree(dir / "from", dir / "loop", Links::follow); }),
              HasSubstr("sub/up: Too many levels"));
}

TEST(Zip, WhatIsWrittenReadsBackAndDamageIsNoticed) {
  const TempDir dir;
  const std::string large(200'000, 'x');
  ZipWriter writer(dir / "a.zip");
  writer.add_bytes("z/ä", "first");
  writer.add_file("a", dir.write("large", large));
  EXPECT_FALSE(fs::exists(dir / "a.zip"));
  writer.finish();

  ZipReader reader(dir / "a.zip");
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(reader.name(), "z/ä");
  ASSERT_TRUE(reader.next());
  // The refused read must leave the entry usable, since the extraction below takes the same one.
  EXPECT_THAT(error_of([&] { reader.read(1000); }), HasSubstr("too large"));
  reader.extract(dir / "out/a");
  EXPECT_EQ(read_file(dir / "out/a"), large);
  EXPECT_FALSE(reader.next());
  reader.find("z/ä");
  // The limit is inclusive: "first" has exactly 5 bytes.
  EXPECT_EQ(reader.read(5), "first");

  std::string bytes = read_file(dir / "a.zip");
  // The name takes 4 bytes in UTF-8, so this flips a bit shortly after its first occurrence, ahead
  // of the second entry.
  bytes[bytes.find("z/ä") + 5] ^= 1;
  ZipReader damaged(dir.write("b.zip", bytes));
  ASSERT_TRUE(damaged.next());
  EXPECT_THAT(error_of([&] { damaged.extract(dir / "out/b"); }), HasSubstr("is damaged"));
  EXPECT_THAT(dir.files("out"), ElementsAre("a"));
}

TEST(Tar, KeepsExecuteBitsAndInnerLinksAndNothingLeadsOut) {
  const TempDir dir;
  dir.write("src/bin/java", "run");
  dir.write("src/climbs", "");
  dir.write("src/through", "");
  dir.write("secret", "");
  // "bin/root" points to the top of the tree and may stay. "sly" reads like "bin/secret", but
  // through "bin/root" it reaches the secret outside. The transforms give two files names that
  // climb out directly and through the link "up".
  dir.shell(R"(cd src; chmod +x bin/java; ln -s bin/java inner; ln -s .. up; ln -s /etc absolute
      ln -s .. bin/root; ln -s bin/root/../secret sly; mkfifo pipe
      tar czPf ../a.tgz --transform 's,^climbs,../climbs,;s,^through,up/through,' \
        bin inner up absolute sly pipe climbs through; rm -r ../src)");
  unpack_tar_gz(dir / "a.tgz", dir / "out");
  // "up" is a real folder here: its link was not unpacked, so the file below it stays inside.
  EXPECT_THAT(dir.files(), ElementsAre("a.tgz", "out/bin/java", "out/bin/root", "out/inner",
                                       "out/up/through", "secret"));
  dir.shell("test -x out/inner");
}

TEST(Png, PixelsSurviveAndBadFilesAreErrors) {
  const std::string file = encode_png({2, 1, false, {1, 2, 3, 4, 5, 6}});
  const auto any_size = [](uint32_t, uint32_t) {};
  // The picture is stored without alpha, and decoding adds 255 after each three bytes.
  EXPECT_THAT(decode_png(file, any_size).pixels, ElementsAre(1, 2, 3, 255, 4, 5, 6, 255));
  // The signature and header take 33 bytes, so this cut leaves them whole and breaks off later.
  EXPECT_THROW(decode_png(file.substr(0, 45), any_size), Error);
  EXPECT_THROW(decode_png("not a picture at all", any_size), Error);
}

}  // namespace
}  // namespace orvel
