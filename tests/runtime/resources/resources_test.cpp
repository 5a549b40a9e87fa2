/*
 * Checks how resources are found, loaded, cached and reported, and how the default root is chosen.
 * Most tests write small files under a temporary root, call the static Resources functions with
 * paths relative to it, and read the messages from a LogCapture. Loaded content and the record of
 * paths already reported outlive a single call, so ClearCache is what makes a path load or warn
 * afresh. The last two tests work without the fixture: they change an environment variable and put
 * it back.
 */
#include "runtime/resources/resources.h"

#include "runtime/log/debug.h"
#include "runtime/resources/resource_root.h"
#include "runtime/resources/temp_resource_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace rt {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public testing::TempResourceRoot {};

TEST_F(ResourcesTest, ResolveTriesTheExtensionsOfEachKindInOrder) {
  struct Case {
    std::vector<std::string> files;
    std::string path;
    ResourceKind kind;
    std::string expected;  // relative to the root; "" when nothing should be found
  };
  const std::vector<Case> cases = {
      {{"Levels/3.json", "Levels/3.txt", "Levels/3"}, "Levels/3", ResourceKind::Text, "Levels/3.json"},
      {{"Config/A.txt", "Config/A"}, "Config/A", ResourceKind::Text, "Config/A.txt"},
      {{"Config/B"}, "Config/B", ResourceKind::Text, "Config/B"},
      {{"Levels/4.json"}, "Levels/4.json", ResourceKind::Text, "Levels/4.json"},
      {{"Textures/hammer.svg", "Textures/hammer.png"}, "Textures/hammer", ResourceKind::Sprite, "Textures/hammer.svg"},
      {{"Textures/cross.png"}, "Textures/cross", ResourceKind::Sprite, "Textures/cross.png"},
      {{"Sounds/combo.wav", "Sounds/combo.ogg"}, "Sounds/combo", ResourceKind::Sound, "Sounds/combo.wav"},
      {{"Sounds/music.ogg"}, "Sounds/music", ResourceKind::Sound, "Sounds/music.ogg"},
      {{"Sounds/click.json"}, "Sounds/click", ResourceKind::Sound, ""},
      {{"Textures/gem.wav"}, "Textures/gem", ResourceKind::Sprite, ""},
  };
  // Files of earlier cases stay on disk, so each case needs a path of its own. The first one
  // writes all three candidates to show that .json beats .txt and the bare name.
  for (const Case& c : cases) {
    for (const std::string& file : c.files) Write(file, "x");
    const std::optional<fs::path> found = Resources::Resolve(c.path, c.kind);
    if (c.expected.empty()) {
      EXPECT_FALSE(found) << c.path;
    } else {
      // An empty optional compares unequal to a path, so a failed lookup is reported here without
      // being dereferenced.
      EXPECT_EQ(found, root() / c.expected) << c.path;
    }
  }
}

TEST_F(ResourcesTest, FoldersAndOversizedFilesAreNotTextResources) {
  // A folder bearing the first candidate's name must be skipped, not end the search: the .txt file
  // after it is still found.
  fs::create_directories(root() / "Levels/5.json");
  Write("Levels/5.txt", "five");
  EXPECT_EQ(Resources::Resolve("Levels/5", ResourceKind::Text), root() / "Levels/5.txt");
  fs::create_directories(root() / "Levels/6");
  Write("Levels/7.json", "");
  // resize_file needs an existing file, hence the empty Write before it. 65 * 1024 * 1024 is
  // 68,157,440 bytes, above what the loader accepts.
  fs::resize_file(root() / "Levels/7.json", 65u * 1024 * 1024);  // sparse: costs no disk
  LogCapture log;
  EXPECT_FALSE(Resources::LoadText("Levels/6"));
  EXPECT_TRUE(log.Contains("\"Levels/6\"", LogLevel::Warning));
  EXPECT_FALSE(Resources::LoadJson("Levels/7"));
  EXPECT_TRUE(log.Contains("\"Levels/7\"", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("too large"));
}

// The root is dir()/resources, so "../secret" with .json added would name the real file written
// here. Without that file a lookup could fail merely because nothing was there.
TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRejectedAndLogged) {
  // A real file just outside the root: an escaping path must not reach it.
  std::ofstream(dir() / "secret.json") << R"({"coins": 99999})";
  Write("Levels/1.json", "{}");
  // A NUL would cut the name short for the filesystem and reach "Levels/1".
  const std::vector<std::string> escaping = {"../secret", "Levels/../../secret", "..",  "/etc/hostname",
                                             "",          "..\\secret",          std::string("Levels/1\0x", 10)};
  // A new capture for each path ties the "rejected" line to that path, not to an earlier one.
  for (const std::string& path : escaping) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson(path)) << path;
    EXPECT_FALSE(Resources::LoadText(path)) << path;
    EXPECT_FALSE(Resources::Resolve(path, ResourceKind::Sprite)) << path;
    EXPECT_TRUE(log.Contains("rejected", LogLevel::Error)) << path;
  }
  // Two dots matter only as a whole path component; inside a longer name they are ordinary
  // characters. None of these files has to exist for the check.
  for (std::string_view allowed : {"Levels/1", "Levels/1..json", "a/b..c/d", "...x"}) {
    EXPECT_TRUE(IsInsideRoot(allowed)) << allowed;
  }
}

// Text and JSON loads share one record of reported paths, so six failed loads of the same path
// leave a single line.
TEST_F(ResourcesTest, AMissingResourceIsNoneAndLoggedOncePerPath) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Resources::LoadText("Levels/999"));
    EXPECT_FALSE(Resources::LoadJson("Levels/999"));
  }
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("\"Levels/999\"", LogLevel::Warning));

  EXPECT_FALSE(Resources::Resolve("Sounds/none", ResourceKind::Sound));  // a probe stays quiet
  EXPECT_EQ(log.Lines().size(), 1u);
  // Unlike Resolve, Find reports a miss, again once per path: its line is the second and
  // "Levels/998" adds the third.
  EXPECT_FALSE(Resources::Find("Sounds/none", ResourceKind::Sound));
  EXPECT_FALSE(Resources::Find("Sounds/none", ResourceKind::Sound));
  EXPECT_FALSE(Resources::LoadText("Levels/998"));
  EXPECT_EQ(log.Lines().size(), 3u);

  // Clearing the cache also forgets which paths were reported, so the same miss gives a fourth
  // line.
  Resources::ClearCache();
  EXPECT_FALSE(Resources::LoadText("Levels/999"));
  EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(ResourcesTest, MalformedJsonIsNoneWithAnErrorNamingPathAndPosition) {
  Write("Levels/7.json", "{\n  \"moves\": 20,\n  oops\n}");
  LogCapture log;
  EXPECT_FALSE(Resources::LoadJson("Levels/7"));
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  const std::string& line = log.Lines().front().text;
  EXPECT_NE(line.find("\"Levels/7\""), std::string::npos) << line;
  EXPECT_NE(line.find("line 3"), std::string::npos) << line;
  EXPECT_NE(line.find("column"), std::string::npos) << line;
  EXPECT_TRUE(Resources::LoadText("Levels/7"));  // as text it is fine
}

TEST_F(ResourcesTest, LoadsTextAndJsonWithOrWithoutAByteOrderMark) {
  // The three leading bytes are the UTF-8 byte order mark. The loader has to drop them for text as
  // well, which is why the first character read below is the bracket.
  Write("Config/PreAssetsInfo.json", "\xEF\xBB\xBF[{\"assetName\": \"a\", \"assetPath\": \"Prefabs/a\"}]");
  Write("Config/Note.txt", "plain text\n");
  EXPECT_EQ(Resources::LoadText("Config/Note"), "plain text\n");
  EXPECT_EQ(Resources::LoadText("Config/PreAssetsInfo")->front(), '[');
  const std::optional<nlohmann::json> list = Resources::LoadJson("Config/PreAssetsInfo");
  ASSERT_TRUE(list);
  EXPECT_EQ((*list)[0]["assetPath"], "Prefabs/a");
}

TEST_F(ResourcesTest, LoadedResourcesAreKeptUntilTheCacheIsCleared) {
  Write("Levels/2.json", R"({"moves": 10})");
  EXPECT_EQ((*Resources::LoadJson("Levels/2"))["moves"], 10);
  nlohmann::json copy = *Resources::LoadJson("Levels/2");
  copy["moves"] = 0;  // a caller's copy never changes what the next load sees
  // The file on disk now says 30, yet the next load still gives 10: a change on disk goes
  // unnoticed until ClearCache.
  Write("Levels/2.json", R"({"moves": 30})");
  EXPECT_EQ((*Resources::LoadJson("Levels/2"))["moves"], 10);
  Resources::ClearCache();
  EXPECT_EQ((*Resources::LoadJson("Levels/2"))["moves"], 30);
}

TEST(ResourceRoot, DefaultsToTheSourceTreeNamedByTheEnvironment) {
  testing::TempDir tree;
  fs::create_directories(tree / "resources");
  const char* saved = std::getenv("TESSERA_SOURCE_DIR");
  // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
  const std::string previous = saved != nullptr ? saved : "";
  setenv("TESSERA_SOURCE_DIR", tree.Path().c_str(), 1);
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), tree / "resources");
  if (saved != nullptr) {
    setenv("TESSERA_SOURCE_DIR", previous.c_str(), 1);
  } else {
    unsetenv("TESSERA_SOURCE_DIR");
  }
  // Chooses the default again now that the variable is restored; otherwise the root would go on
  // pointing into the temporary tree.
  Resources::SetRoot({});
  EXPECT_TRUE(fs::is_directory(Resources::Root())) << Resources::Root();  // the checkout's own resources/
}

TEST(ResourceRoot, AProgramFindsItsContentFromWhereItLies) {
  testing::TempDir place;
  fs::create_directories(place / "installed/bin");
  fs::create_directories(place / "installed/share/tessera");
  fs::create_directories(place / "both/bin/resources");
  fs::create_directories(place / "both/share/tessera");
  fs::create_directories(place / "shipped/resources");
  fs::create_directories(place / "bare/bin");
  const char* saved = std::getenv("TESSERA_SOURCE_DIR");
  const std::string previous = saved != nullptr ? saved : "";
  // Unset so that the folders made above and the built-in fallback decide the results, not the
  // environment of whoever runs the tests.
  unsetenv("TESSERA_SOURCE_DIR");

  // The order shown is share/tessera beside the program's bin folder, then resources in the
  // program's own folder. "both" holds the two at once to prove which wins.
  EXPECT_EQ(DefaultResourceRoot(place / "installed/bin"), place / "installed/share/tessera");
  EXPECT_EQ(DefaultResourceRoot(place / "both/bin"), place / "both/share/tessera") << "installed content first";
  EXPECT_EQ(DefaultResourceRoot(place / "shipped"), place / "shipped/resources");
  // A build folder anywhere falls back to the tree it was configured from.
  const fs::path fromSource = DefaultResourceRoot(place / "bare/bin");
  EXPECT_TRUE(fs::is_regular_file(fromSource / "Config/PreAssetsInfo.json")) << fromSource;

  if (saved != nullptr) setenv("TESSERA_SOURCE_DIR", previous.c_str(), 1);
}

}  // namespace
}  // namespace rt
