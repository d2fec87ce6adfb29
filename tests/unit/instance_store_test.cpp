/*
 * Creates, lists, changes and removes instances in temporary directories, with the store's files
 * as the only state. The tests pin down how a name becomes a folder's id, and that the folder, not
 * what is stored in it, decides the id. The last one works from many threads at once.
 */
#include "base/parallel.h"
#include "instances/store.h"
#include "support.h"

namespace orvel {
namespace {

std::vector<std::string> ids(const TempDir& dir) {
  std::vector<std::string> all;
  for (const Instance& instance : load_all_instances(dir.path())) all.push_back(instance.id);
  return all;
}

TEST(InstanceStore, ListsByNameUnderTheFoldersIds) {
  const TempDir dir;
  for (const char* name : {"Élan", " My--World! ", "école", "世界"})
    add_instance(dir.path(), name, "1.21", Loader::vanilla);
  // The copy still holds the record written for "lan", yet must be listed as "copy". The empty
  // folder and the plain file must be passed over.
  dir.shell(
      "cd instances; rm -r instance/game; cp -r lan copy; rm -r lan; mkdir empty; touch file");
  // The order ignores case: "école" comes before "Élan", although the capital has the lower code
  // point.
  EXPECT_THAT(ids(dir), testing::ElementsAre("my-world", "cole", "copy", "instance"));
  EXPECT_EQ(error_of([&] { load_instance(dir.path(), "empty"); }),
            "instance 'empty' not found: No such file or directory (os error 2)");
  EXPECT_EQ(error_of([&] { remove_instance_dir(dir.path(), ".."); }), "invalid instance id: ..");
}

TEST(InstanceStore, ALongNameIsCutBeforeTheHyphensAreTrimmed) {
  const TempDir dir;
  // The full slug would be 239 letters, a hyphen and "b", 241 in all. Cutting after the hyphen
  // would leave it at the end, so trimming must follow.
  const std::string name = std::string(239, 'a') + " b";
  for (int i = 0; i < 2; ++i) add_instance(dir.path(), name, "1.21", Loader::vanilla);
  const std::string slug(239, 'a');
  EXPECT_THAT(ids(dir), testing::UnorderedElementsAre(slug, slug + "-2"));
}

TEST(InstanceStore, ConcurrentCreationsAndChangesLoseNothing) {
  const TempDir dir;
  run_parallel(16, 16, [&](size_t) { add_instance(dir.path(), "Same", "1.21", Loader::vanilla); });
  EXPECT_EQ(ids(dir).size(), 16U);
  // Each change reads, adds one and writes back. Two that overlapped would lose a count and end
  // below 64.
  run_parallel(64, 16, [&](size_t) {
    update_instance(dir.path(), "same-16", [](Instance& instance) { ++instance.played_secs; });
  });
  EXPECT_EQ(load_instance(dir.path(), "same-16").played_secs, 64U);
}

}  // namespace
}  // namespace orvel
