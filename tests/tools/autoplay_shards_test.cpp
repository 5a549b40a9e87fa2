// The batch recipes of docs/tools.md on this machine: four shards through GNU parallel, and four tasks
// of the Slurm job array script, each merged by `autoplay --report` into the very report one run makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;

// The root of the tree, three folders above the fixtures. It must stay defined before kRun, which
// uses it while the file's constants are initialised in order.
const fs::path kRoot = Fixtures().parent_path().parent_path().parent_path();
// Six games of each of two levels, twelve in all, starting at seed 20. Every way of running below
// gets these same options, or the reports could not be equal.
const std::vector<std::string> kRun = {"--level", "1", "3", "--games", "6", "--seed", "20", "--moves", "20",
                                       "--resources", (kRoot / "resources").string()};

// A file that cannot be opened reads as empty text, which then fails the comparison with the
// report.
std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Single quotes make the shell pass each word on unchanged, as long as no word holds a single
// quote itself.
std::string Words(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += " '" + word + "'";
  return line;
}

// The text report one run makes.
std::string OneRun() {
  // Two workers here against one per shard in the recipes, so equal reports also show that the
  // number of workers leaves no trace.
  std::vector<std::string> args{"autoplay", "--jobs", "2"};
  args.insert(args.end(), kRun.begin(), kRun.end());
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

TEST(AutoplayShards, FourShardsThroughGnuParallelMergeIntoTheReportOfOneRun) {
  if (std::system("command -v parallel >/dev/null 2>&1") != 0) GTEST_SKIP() << "GNU parallel is not installed";
  const rt::testing::TempDir temp;
  // Only standard output goes to report.txt, so anything printed to standard error stays out of
  // the comparison.
  const std::string command = "TESSERA_CLI='" TESSERA_CLI_PATH "' '" + (kRoot / "scripts/autoplay_shards.sh").string() +
                              "' 4 : '" + (temp / "out").string() + "' --" + Words(kRun) + " --jobs 1 > '" +
                              (temp / "report.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(TextOf(temp / "report.txt"), OneRun());
}

TEST(AutoplayShards, FourTasksOfTheSlurmArrayMergeIntoTheReportOfOneRun) {
  const rt::testing::TempDir temp;
  // The limit is given again for the merge, because the win rate by moves is printed only with
  // --moves and the report of one run has it.
  std::vector<std::string> merge{"autoplay", "--moves", "20", "--report"};
  for (int task = 1; task <= 4; ++task) {
    // What Slurm sets for a task of `sbatch --array=1-4 --cpus-per-task=1`.
    const std::string command = "SLURM_ARRAY_TASK_ID=" + std::to_string(task) +
                                " SLURM_ARRAY_TASK_COUNT=4 SLURM_CPUS_PER_TASK=1 TESSERA_CLI='" TESSERA_CLI_PATH
                                "' OUT='" + (temp / "records").string() + "' bash '" +
                                (kRoot / "scripts/autoplay_slurm.sbatch").string() + "'" + Words(kRun);
    // The tasks run one after another and share one output folder, where each leaves a file named
    // after its number.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    merge.push_back((temp / "records" / ("shard-" + std::to_string(task) + ".jsonl")).string());
  }
  const ToolRun merged = RunTool(merge);
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_EQ(merged.out, OneRun());
}

TEST(AutoplayShards, AReportRefusesAGameRecordedTwiceAndLinesThatAreNoRecords) {
  const rt::testing::TempDir temp;
  std::vector<std::string> args{"autoplay", "--json", "--shard", "1/2"};
  args.insert(args.end(), kRun.begin(), kRun.end());
  const ToolRun shard = RunTool(args);
  ASSERT_EQ(shard.exitCode, 0) << shard.err;
  // Both streams are temporaries, closed at the end of their statements, so the files are complete
  // before the tool reads them. The line in notes.txt is valid JSON and calls itself a game, but
  // lacks the rest of a game's fields.
  std::ofstream(temp / "shard.jsonl") << shard.out;
  std::ofstream(temp / "notes.txt") << "{\"event\":\"game\",\"level\":1}\n";

  // The same file given twice repeats every game in it; the first shard starts with the first
  // seed, 20, which the message names.
  const ToolRun twice = RunTool({"autoplay", "--report", (temp / "shard.jsonl").string(), (temp / "shard.jsonl").string()});
  EXPECT_EQ(twice.exitCode, 1);
  EXPECT_NE(twice.err.find("the game of level 1 with seed 20 is in"), std::string::npos) << twice.err;
  // Nothing may be printed before the refusal, so half a report cannot be taken for a whole one.
  EXPECT_EQ(twice.out, "");
  const ToolRun broken = RunTool({"autoplay", "--report", (temp / "notes.txt").string()});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.err.find("notes.txt:1: not a game or level record"), std::string::npos) << broken.err;
  // A report plays no games, so choosing a level along with it is a usage error.
  EXPECT_EQ(RunTool({"autoplay", "--report", (temp / "shard.jsonl").string(), "--level", "1"}).exitCode, 2);
}

}  // namespace
}  // namespace tools_test
