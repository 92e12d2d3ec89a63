/*
 * Checks argument handling through runTool, which calls runDictbuild in-process. --help must print
 * the usage line of every command, and "COMMAND --help" must print only that command's usage. Each
 * wrong usage must end with EXIT_USAGE and its own message on the error stream: no arguments, an
 * unknown command, too few arguments, a bad N or seed, a missing option value, or an option the
 * command doesn't take.
 */
#include "cli.h"

#include <gtest/gtest.h>

#include "dictbuildTestSupport.h"

namespace {

TEST(Cli, HelpExplainsEveryCommand) {
  ToolRun run = runTool({"--help"});
  EXPECT_EQ(0, run.exitCode);
  for (const char* usage : {"dictbuild freedict OUT.db [--dictd DIR]",
                            "dictbuild tsv EN2TR.tsv TR2EN.tsv OUT.db",
                            "dictbuild synthetic N OUT.db [--seed S]", "dictbuild check DB",
                            "dictbuild export DB DIR"}) {
    EXPECT_NE(std::string::npos, run.out.find(usage)) << usage;
  }
  ToolRun one = runTool({"tsv", "--help"});
  EXPECT_EQ(0, one.exitCode);
  // A find result of 0 means the usage line opens the output. The absence of "synthetic" shows
  // that no other command's help follows.
  EXPECT_EQ(0u, one.out.find("usage: dictbuild tsv EN2TR.tsv TR2EN.tsv OUT.db\n"));
  EXPECT_EQ(std::string::npos, one.out.find("synthetic"));
}

TEST(Cli, RefusesWrongUsageWithExitCodeTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{}, "usage:"},
      {{"build"}, "dictbuild: unknown command build"},
      {{"tsv", "a.tsv", "b.tsv"}, "dictbuild: expected EN2TR.tsv TR2EN.tsv OUT.db"},
      {{"synthetic", "0", "x.db"}, "N must be a whole number from 1 to 100000000"},
      {{"synthetic", "12k", "x.db"}, "N must be a whole number"},
      {{"synthetic", "10", "x.db", "--seed", "-1"}, "the seed must be a whole number"},
      {{"synthetic", "10", "x.db", "--seed"}, "--seed needs a value"},
      {{"check", "a.db", "--dictd", "d"}, "option not known to this command"},
      {{"check", "a.db", "--fast"}, "unknown option --fast"},
  };
  // Each case is run alone. Only a part of the error text is expected, so the wording around it
  // may vary.
  for (const auto& test : cases) {
    ToolRun run = runTool(test.arguments);
    EXPECT_EQ(EXIT_USAGE, run.exitCode) << test.message;
    EXPECT_NE(std::string::npos, run.err.find(test.message)) << run.err;
  }
}

}  // namespace
