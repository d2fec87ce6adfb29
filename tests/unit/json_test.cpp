/*
 * Pins down the JSON reader and writer: the exact wording and position of errors, the two forms a
 * record may take, and how values look when written again. Most tests are tables of a document and
 * its expected text, run through the same parsing call with different record types. Errors for
 * parsed text carry a line and column, while those for a value tree have none. The last test reads
 * sample documents from disk and needs only that they parse.
 */
#include "content/records.h"
#include "game/loader_records.h"
#include "game/manifest.h"
#include "game/version.h"
#include "instances/instance.h"
#include "json/value.h"
#include "modpacks/records.h"
#include "modrinth/records.h"
#include "support.h"

namespace orvel {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

/// In each document "^" follows the byte that the error must point at.
template <class T>
void expect_errors(const Cases& cases) {
  for (const auto& [marked, reason] : cases) {
    // The marker's index is the number of bytes before it, which is also the column of the last of
    // them, counted from 1. "[1^" gives column 2, and a leading marker gives 0.
    const size_t column = marked.find('^');
    const std::string document = std::string(marked).erase(column, 1);
    EXPECT_EQ(error_of([&] { json::parse_record_json<T>(document); }),
              fmt::format("{} at line 1 column {}", reason, column))
        << marked;
  }
}

TEST(Json, SyntaxErrorsPointAtTheRefusedByte) {
  // Columns count bytes, not characters: the byte order mark is refused at the first of its three
  // bytes. Where input ends early, the column is that of the last byte there was.
  expect_errors<json::Value>({
      {"^", "EOF while parsing a value"},
      {"\xEF^\xBB\xBF{}", "expected value"},
      {"[1^", "EOF while parsing a list"},
      {"[1,^", "EOF while parsing a value"},
      {R"({"a"^)", "EOF while parsing an object"},
      {R"("a^)", "EOF while parsing a string"},
      {R"({"a" 1^})", "expected `:`"},
      {"[1 2^]", "expected `,` or `]`"},
      {R"({"a":1 2^})", "expected `,` or `}`"},
      {"nux^l", "expected ident"},
      {R"("\x^")", "invalid escape"},
      {R"("\u00g^0")", "invalid escape"},
      {"01^", "invalid number"},
      {"[-]^", "invalid number"},
      {"[1.e^3]", "invalid number"},
      {"1e999^", "number out of range"},
      {"\"a\xC0^\x80\"", "invalid unicode code point"},
      {"\"\xED^\xA0\x80\"", "invalid unicode code point"},
      {"\"\t^\"", "control character (\\u0000-\\u001F) found while parsing a string"},
      {"{1^:2}", "key must be a string"},
      {R"("\udc00^")", "lone leading surrogate in hex escape"},
      {R"("\ud800\u0041^")", "lone leading surrogate in hex escape"},
      {R"("\ud800x^")", "unexpected end of hex escape"},
      {"[1, ]^", "trailing comma"},
      {std::string("{} \0^", 5), "trailing characters"},
      {std::string(128, '[') + "^", "recursion limit exceeded"},
  });
  // The fault is noticed at the closing brace, which is the first byte of the third line.
  EXPECT_EQ(error_of([] { json::parse_record_json<Instance>("{\n\n}"); }),
            "missing field `id` at line 3 column 1");
}

TEST(Json, RecordErrors) {
  expect_errors<Instance>({
      {R"({"ID":"a","name":"b" }^)", "missing field `id`"},
      {R"({"id":"a","\u0069d" ^:"a"})", "duplicate field `id`"},
      {R"({"other":[1,]^})", "trailing comma"},
      {R"({"id":1^})", "invalid type: integer `1`, expected a string"},
      {R"({"id": ^{}})", "invalid type: map, expected a string"},
      {R"("a\"\n"^)", R"(invalid type: string "a\"\n", expected struct Instance)"},
      {R"({"min_mem_mb":4294967296^})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"min_mem_mb":null^})", "invalid type: null, expected u32"},
      {R"({"played_secs":-0^})", "invalid type: floating point `-0.0`, expected u64"},
      {R"({"played_secs":1e30^})", "invalid type: floating point `1e30`, expected u64"},
      {R"({"extra_jvm_args":true^})", "invalid type: boolean `true`, expected a sequence"},
      {R"({"loader":n^ull})", "expected value"},
      {R"({"loader":{}^})", "expected value"},
      {R"({"loader":{"forge":1^}})", "invalid type: integer `1`, expected unit"},
      {R"({"loader":"Fabric"^})",
       "unknown variant `Fabric`, expected one of `vanilla`, `fabric`, `quilt`, `forge`, "
       "`neoforge`"},
      {R"(["a","b","c"]^)", "invalid length 3, expected struct Instance with 11 elements"},
      {R"({"modpack":["a","b","c","d", "^e"]})", "trailing characters"},
      {R"({"modpack":["a","b","c","d",]^})", "trailing comma"},
  });
  expect_errors<InstalledMod>(
      {{R"(["p","v"]^)", "invalid length 3, expected struct InstalledMod with 8 elements"}});
  expect_errors<modrinth::Hashes>(
      {{"[]^", "invalid length 0, expected struct Hashes with 1 element"}});
  expect_errors<Rule>(
      {{R"({"action":"deny"^})", "unknown variant `deny`, expected `allow` or `disallow`"}});

  // An untagged value is tried against each variant, and if none fits, this one message replaces
  // the individual reasons. Broken syntax is still reported as such, as the last case shows.
  const std::string mismatch = "data did not match any variant of untagged enum Argument";
  expect_errors<Arguments>({
      {R"({"game":[5 , ^"a"]})", mismatch},
      {R"({"game":[[[],"a"]]^})", mismatch},
      {R"({"game":[{"rules":[],"value":"a","value":"a"}]^})", mismatch},
      {R"({"game":[{"rules":[],"value":["a",1]}]^})", mismatch},
      {R"({"game":[{"rules":x^}]})", "expected value"},
  });
}

// The array gives only the first four fields and the object gives them out of order, yet both must
// lead to the same record, with the rest at its defaults.
TEST(Json, BothFormsTakeDefaultsAndForeignKeysNeedOnlyBeWellFormed) {
  const std::string expected = R"({
  "id": "a",
  "name": "b",
  "mc_version": "c",
  "loader": "forge",
  "loader_version": null,
  "min_mem_mb": 512,
  "max_mem_mb": 2048,
  "extra_jvm_args": [],
  "played_secs": 0,
  "last_played": null,
  "modpack": null
})";
  // Each part would be an error in a value that is kept: 500 levels exceed the limit of 128, the
  // number is out of range, one string is not UTF-8 and the other has half a surrogate pair. Under
  // an unknown key all of it must pass.
  const std::string foreign =
      std::string(500, '[') + "1e999,{\"\xFF\":\"\\ud800\"}" + std::string(500, ']');
  for (const std::string& document :
       {std::string(R"(["a","b","c",{"forge":null}])"),
        R"({"loader":"forge","x":)" + foreign + R"(,"id":"a","name":"b","mc_version":"c"})"}) {
    EXPECT_EQ(json::to_pretty(json::parse_record_json<Instance>(document)), expected);
  }
  // A value tree sorts its keys, so "extra_jvm_args" comes first here, whereas the record written
  // directly above starts with "id".
  EXPECT_THAT(json::to_compact(json::to_value(Instance{})),
              testing::StartsWith(R"({"extra_jvm_args":[],"id")"));
}

TEST(Json, ValuesKeepTheirForm) {
  // Whole numbers stay whole and floating ones keep a fraction or an exponent, so 1 and 1.0 remain
  // distinct. A number too small to hold becomes 0.0 instead of an error. The second row has the
  // largest unsigned and the smallest signed 64-bit number. Of two equal keys the later one wins.
  for (const auto& [document, written] : Cases{
           {"[1,1.0,-0,1E2,1e30,15e-8,1e-999]", "[1,1.0,-0.0,100.0,1e30,1.5e-7,0.0]"},
           {"[18446744073709551615,-9223372036854775808]",
            "[18446744073709551615,-9223372036854775808]"},
           {R"({"b":[1],"a":{},"b":[]})", R"({"a":{},"b":[]})"},
           {R"("\/\u00e4\ud83d\ude00\u0000\u001F\b")", R"("/ä😀\u0000\u001f\b")"},
       }) {
    EXPECT_EQ(json::to_compact(json::parse_record_json<json::Value>(document)), written);
  }
  // Writing does not fail on broken UTF-8: the stray byte turns into the replacement character.
  EXPECT_EQ(json::to_compact(std::string("a\xFF")), "\"a\uFFFD\"");
}

// An enum is read from a plain string or from a map whose single key is the variant and whose
// value is null. The tree no longer knows where in the text a value stood.
TEST(Json, AnEnumInAValueTreeHasErrorsWithoutPosition) {
  EXPECT_EQ(json::from_value<Kind>({{"datapack", nullptr}}), Kind::datapack);
  for (const auto& [document, error] : Cases{
           {R"("Mod")",
            "unknown variant `Mod`, expected one of `mod`, `resourcepack`, `shader`, `datapack`"},
           {"{}", "invalid value: map, expected map with a single key"},
           {R"({"mod":1.5})", "invalid type: floating point `1.5`, expected unit"},
           {"3", "invalid type: integer `3`, expected string or map"},
       }) {
    EXPECT_EQ(
        error_of([&] { json::from_value<Kind>(json::parse_record_json<json::Value>(document)); }),
        error);
  }
}

// Parses each file in the folder whose name starts with the prefix. An empty prefix takes them
// all.
template <class T>
void expect_read(const fs::path& folder, std::string_view prefix) {
  int count = 0;
  for (const std::string& name : list_folder(folder)) {
    if (!name.starts_with(prefix)) continue;
    EXPECT_EQ(error_of([&] { json::parse_record_json<T>(read_file(folder / name)); }), "no error")
        << name;
    ++count;
  }
  // Without this, a wrong folder or prefix would match nothing and the test would pass unnoticed.
  EXPECT_GT(count, 0) << folder << prefix;
}

TEST(Json, RealDocumentsRead) {
  // The path is relative to the working directory, so the test is skipped when it runs elsewhere.
  const fs::path samples = "../shared/samples";
  if (!fs::exists(samples)) GTEST_SKIP() << "there are no sample documents";
  expect_read<VersionManifest>(samples / "game", "version_manifest");
  expect_read<VersionJson>(samples / "game/versions", "");
  expect_read<AssetIndex>(samples / "game/asset-indexes", "");
  expect_read<LoaderProfile>(samples / "fabric", "profile");
  expect_read<LoaderProfile>(samples / "forge", "1.");
  expect_read<LoaderProfile>(samples / "neoforge", "neoforge");
  expect_read<std::vector<GameEntry>>(samples / "fabric", "game");
  // The prefixes keep apart files that share a folder but not a type: "loader-for" does not match
  // "loader.json", nor "project-" the name "projects".
  expect_read<std::vector<LoaderEntry>>(samples / "fabric", "loader-for");
  expect_read<std::vector<LoaderInfo>>(samples / "fabric", "loader.json");
  expect_read<std::vector<LoaderInfo>>(samples / "quilt", "loader.json");
  expect_read<Promos>(samples / "forge", "promotions");
  expect_read<modrinth::SearchResponse>(samples / "modrinth", "search");
  expect_read<modrinth::Project>(samples / "modrinth", "project-");
  expect_read<std::vector<modrinth::Project>>(samples / "modrinth", "projects");
  expect_read<modrinth::Version>(samples / "modrinth", "version.json");
  expect_read<std::vector<modrinth::Version>>(samples / "modrinth", "versions-");
  expect_read<modpacks::Index>(samples / "modrinth", "modrinth.index");
}

}  // namespace
}  // namespace orvel
