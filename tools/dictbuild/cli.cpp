/*
 * Parses the dictbuild command line and hands it to one runner declared in commands.h.
 * runDictbuild takes argv[1] as the command, parseArguments collects options and positional
 * arguments from argv[2] on, and allows rejects any option the command does not take. Each
 * command's branch then checks its positional count and its numbers before calling the runner.
 * COMMANDS gives each command's name, usage line and help text to printUsage, printHelp and
 * usageError. Usage faults return EXIT_USAGE; the runners return EXIT_DONE or EXIT_FAILED.
 */
#include "cli.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "sources/synthetic.h"

namespace {

// name is matched exactly against the command word, usage is one line without a line break, and
// text is several lines, each ending in a line break.
struct CommandHelp {
  const char* name;
  const char* usage;
  const char* text;
};

// Usage and full help list the commands in this order. A new command needs an entry here, a branch
// in runDictbuild and, for any option it takes, a rule in allows.
const CommandHelp COMMANDS[] = {
    {"freedict", "dictbuild freedict OUT.db [--dictd DIR] [--glossary CACHE] [--repairs FILE]",
     "Builds OUT.db from the FreeDict dictd files freedict-eng-tur and freedict-tur-eng in\n"
     "DIR (default /usr/share/dictd). en2tr: one row per English entry, its text the\n"
     "pronunciation and then each sense as a paragraph. tr2en: one row per Turkish word and\n"
     "English translation that is an en2tr headword, taken from freedict-tur-eng and from\n"
     "the short Turkish translations (one to three plain words) of the English entries.\n"
     "Headwords that code page 1254 cannot hold are skipped and reported.\n"
     "With --glossary, the technical glossary of the catalogues in CACHE (made by\n"
     "scripts/fetch-glossary-sources.sh) is merged: an English headword gets the glossary's\n"
     "translations as further numbered senses with their field label, a term FreeDict lacks\n"
     "becomes a headword, and each translation gets a tr2en row. When CACHE holds WordNet's\n"
     "cntlist.rev, table en_frequency (name, count) gets its English word counts, which rank\n"
     "a Turkish word's translations.\n"
     "FreeDict's text is repaired (with Debian's Hunspell dictionaries tr_TR and en_US): words\n"
     "cut by a label rejoined, usage labels made labels, certain misspellings corrected,\n"
     "headwords of several spellings split, no tr2en row for a usage label, a fragment or\n"
     "English words, letterless Turkish joined into its right spelling, translations inside\n"
     "labelled or mixed parts inverted too. The counts are printed; --repairs FILE writes\n"
     "each repair, one a line.\n"},
    {"glossary", "dictbuild glossary CACHE OUT.tsv",
     "Derives the technical glossary from the Turkish catalogues in CACHE and writes its pairs,\n"
     "one a line: term, translation, field label, catalogue entries, sources (UTF-8).\n"},
    {"align", "dictbuild align CACHE OUT.tsv",
     "Word-aligns the sentence pairs of the catalogues in CACHE (every translated entry of up\n"
     "to 40 words a side) in both directions and writes the term pairs the links give, best\n"
     "first: English, Turkish, sentence pairs that give it, p(Turkish | English),\n"
     "p(English | Turkish) (UTF-8); the Turkish in its dictionary form with hunspell-tr. A\n"
     "pair given once, left untranslated, or beginning or ending with a function word is left\n"
     "out. The glossary does not take them: over a quarter of those it would take are no\n"
     "dictionary pair (tools/dictbuild/README.md).\n"},
    {"quality", "dictbuild quality REFERENCE.tsv DB [--glossary CACHE] [--half tune|report]",
     "Measures DB against a reference list (UTF-8, one term a line: English, its accepted\n"
     "Turkish translations separated by \"; \", a field, optionally a half, tune or report):\n"
     "coverage, the reference terms whose entry holds an accepted translation; from Turkish,\n"
     "the terms that an accepted translation's tr2en entry leads to (its text the term, letter\n"
     "case aside); with --glossary, precision, the glossary's pairs of reference terms that\n"
     "the reference accepts. Each figure by field and in total; the terms missed are listed.\n"
     "--half takes the terms of that half only.\n"},
    {"ceiling", "dictbuild ceiling REFERENCE.tsv CACHE [--half tune|report] [--extra DIR]...",
     "Measures what the catalogues could give at best: the reference terms whose English\n"
     "stands in any message id of the glossary's catalogues in CACHE (as words, letter case\n"
     "aside, the last word also as a plural), and those with an accepted translation in the\n"
     "same message's translation (its last word also with a case, possessive or plural\n"
     "ending). Each --extra DIR adds the catalogues (.mo, .po) of a folder. Each figure by\n"
     "field and in total; the terms missed are listed, and what each folder adds.\n"},
    {"forgiving", "dictbuild forgiving LIST DB [--hunspell DIR]",
     "Measures the forgiving search of DB against a list (UTF-8, one word a line; lines\n"
     "starting with '#' skipped). \"typed<TAB>intended\": Turkish typed without the marks of\n"
     "its letters; how Enter takes each (the text a headword, a headword of Hunspell's stem,\n"
     "the one or several headwords of its folded key, suggestions), the share that lands on\n"
     "the intended tr2en headword when one headword has the folded key, the share that offers\n"
     "it when several have it, and where typing it letter by letter leaves the list.\n"
     "\"typed<TAB>intended<TAB>en|tr\": misspellings; per language the share whose \"did you\n"
     "mean\" suggestions give the intended headword first and in the first five. With\n"
     "--hunspell, DIR's tr_TR and en_US dictionaries (.aff, .dic) give Enter its stems and\n"
     "the suggestions Hunspell's too, measured beside those without. Markdown tables, with\n"
     "the misses.\n"},
    {"tsv", "dictbuild tsv EN2TR.tsv TR2EN.tsv OUT.db",
     "Builds OUT.db from your own dictionaries: UTF-8 text, one entry a line,\n"
     "\"headword<TAB>entry text\". In the entry text \\n is a line break, \\t a tab and \\\\ a\n"
     "backslash; everything else is literal. A tr2en entry text is the en2tr headword it\n"
     "translates to (texts that are no en2tr headword are kept and reported).\n"},
    {"synthetic", "dictbuild synthetic N OUT.db [--seed S]",
     "Builds OUT.db with N made-up headwords per table for load tests: words of 2-20\n"
     "letters, some of several words, Turkish letters in tr2en, entry texts of 30-400\n"
     "bytes with paragraphs. The same seed (default 20060101) gives the same file.\n"},
    {"check", "dictbuild check DB",
     "Checks that the program reads DB correctly: ids 1..N without gaps, headwords in the\n"
     "order of the table's collation, the name column under EN_NoCase/TR_NoCase and\n"
     "indexed, every entry text a valid code page 1254 RTF fragment of at most 4999 bytes.\n"
     "tr2en entry texts that are no en2tr headword are counted as a warning.\n"
     "Table en_frequency, when DB has it: names non-empty texts, counts integers >= 0,\n"
     "indexed on name.\n"
     "Exit code 1 when a problem is found.\n"},
    {"audit", "dictbuild audit DB [--list N]",
     "Counts the faults of FreeDict's text that the freedict command repairs, in both tables,\n"
     "with five examples each: 1 words cut by a label (\"(sig.)orta\"), 2 usage\n"
     "labels, fragments and English words as Turkish headwords, 3 commas in headwords, 4\n"
     "Turkish without its letters beside its right spelling, 5 Turkish words of the senses that\n"
     "are no tr2en headword (by why the inversion left them), 6 words of the senses that\n"
     "neither Hunspell dictionary knows. --list N prints every fault of class N.\n"},
    {"export", "dictbuild export DB DIR",
     "Writes DIR/en2tr.tsv and DIR/tr2en.tsv in the TSV format of \"dictbuild tsv\";\n"
     "building from them again gives the same entry bytes.\n"},
};

// Goes to err when no command or an unknown command is given, and to out as the head of the full
// help.
void printUsage(std::FILE* stream) {
  std::fprintf(stream,
               "dictbuild: builds, checks and exports dict.db, the dictionary of Zelvani 2006\n\n"
               "usage:\n");
  for (const CommandHelp& command : COMMANDS) std::fprintf(stream, "  %s\n", command.usage);
  std::fprintf(stream,
               "  dictbuild --help [COMMAND]\n\n"
               "A new OUT.db is written under a temporary name and renamed when complete: a\n"
               "failed build leaves no new file. Bad input is reported as \"file:line: message\".\n"
               "Exit code: 0 done, 1 bad input or failed check, 2 wrong usage.\n");
}

// An exact name prints only that command's usage and text. An empty name (plain "dictbuild help")
// or an unknown name prints the usage and then every command's usage and text.
void printHelp(const std::string& name, std::FILE* out) {
  for (const CommandHelp& command : COMMANDS) {
    if (name == command.name) {
      std::fprintf(out, "usage: %s\n\n%s", command.usage, command.text);
      return;
    }
  }
  printUsage(out);
  std::fprintf(out, "\n");
  for (const CommandHelp& command : COMMANDS) {
    std::fprintf(out, "%s\n%s\n", command.usage, command.text);
  }
}

// Options left empty count as not given, so "--glossary ''" is the same as leaving it out. The
// seed keeps seedGiven beside it so that an empty --seed still reaches parseNumber and is
// rejected. dictd starts at the same default that allows compares against.
struct Arguments {
  std::vector<std::string> positional;
  std::string dictd = "/usr/share/dictd";
  std::string glossary;
  std::string seed;
  bool seedGiven = false;
  std::string list;
  std::string repairs;
  std::string half;
  std::vector<std::string> extra;
  std::string hunspell;
  bool help = false;
};

// Options take a value; --help anywhere asks for the command's help.
bool parseArguments(int argc, const char* const* argv, Arguments& arguments, std::FILE* err) {
  // Starts at 2 because argv[1] is the command. Options may come before, between or after the
  // positional arguments.
  for (int i = 2; i < argc; ++i) {
    std::string argument = argv[i];
    // Parsing goes on after --help, so an unknown option or a missing value later on the line
    // still ends in a usage error rather than in help.
    if (argument == "--help" || argument == "-h") {
      arguments.help = true;
    } else if (argument == "--dictd" || argument == "--seed" || argument == "--glossary" ||
               argument == "--list" || argument == "--repairs" || argument == "--half" ||
               argument == "--extra" || argument == "--hunspell") {
      // The next argument is taken as the value whatever it looks like: "--half --help" sets half
      // to "--help".
      if (i + 1 >= argc) {
        std::fprintf(err, "dictbuild: %s needs a value\n", argument.c_str());
        return false;
      }
      if (argument == "--dictd") {
        arguments.dictd = argv[++i];
      } else if (argument == "--glossary") {
        arguments.glossary = argv[++i];
      } else if (argument == "--list") {
        arguments.list = argv[++i];
      } else if (argument == "--repairs") {
        arguments.repairs = argv[++i];
      } else if (argument == "--half") {
        arguments.half = argv[++i];
      } else if (argument == "--extra") {
        // --extra may repeat and each folder is kept in order; for every other option the last one
        // given wins.
        arguments.extra.push_back(argv[++i]);
      } else if (argument == "--hunspell") {
        arguments.hunspell = argv[++i];
      } else {
        arguments.seed = argv[++i];
        arguments.seedGiven = true;
      }
    } else if (argument.size() > 1 && argument[0] == '-') {
      std::fprintf(err, "dictbuild: unknown option %s\n", argument.c_str());
      return false;
    } else {
      arguments.positional.push_back(argument);
    }
  }
  return true;
}

// Only plain digits are accepted, because strtoull would also take leading spaces, a sign and wrap
// "-1" to the largest value. errno catches values beyond unsigned long long. Example: "100000001"
// with maximum 100000000 parses but returns false.
bool parseNumber(const std::string& text, unsigned long long maximum, unsigned long long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && value <= maximum;
}

// Adds the usage line only when command names an entry of COMMANDS.
int usageError(const char* command, const char* message, std::FILE* err) {
  std::fprintf(err, "dictbuild: %s\n", message);
  for (const CommandHelp& help : COMMANDS) {
    if (std::strcmp(help.name, command) == 0) std::fprintf(err, "usage: %s\n", help.usage);
  }
  return EXIT_USAGE;
}

// Ties each option to the commands that take it and answers false at the first option given to any
// other command. --dictd counts as given only when it differs from the default, so passing the
// default path explicitly is allowed everywhere.
bool allows(const std::string& command, const Arguments& arguments) {
  if (command != "freedict" && arguments.dictd != "/usr/share/dictd") return false;
  if (command != "synthetic" && arguments.seedGiven) return false;
  if (command != "audit" && !arguments.list.empty()) return false;
  if (command != "freedict" && !arguments.repairs.empty()) return false;
  if (command != "quality" && command != "ceiling" && !arguments.half.empty()) return false;
  if (command != "ceiling" && !arguments.extra.empty()) return false;
  if (command != "forgiving" && !arguments.hunspell.empty()) return false;
  // ceiling takes its catalogue folder as a positional CACHE, not through --glossary.
  if (command != "freedict" && command != "quality" && !arguments.glossary.empty()) return false;
  return true;
}

}  // namespace

int runDictbuild(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // With no command at all, the usage goes to err.
  if (argc < 2) {
    printUsage(err);
    return EXIT_USAGE;
  }
  std::string command = argv[1];
  // "dictbuild help quality" and "dictbuild --help quality" both print the help of the command
  // named in argv[2].
  if (command == "--help" || command == "-h" || command == "help") {
    printHelp(argc > 2 ? argv[2] : "", out);
    return EXIT_DONE;
  }
  Arguments arguments;
  if (!parseArguments(argc, argv, arguments, err)) return EXIT_USAGE;
  // Help is answered before allows and the positional checks, so "dictbuild quality --help" works
  // even without its arguments.
  if (arguments.help) {
    printHelp(command, out);
    return EXIT_DONE;
  }
  const std::vector<std::string>& p = arguments.positional;
  // allows runs before the command word is recognised, so an unknown command given an option gets
  // this message rather than "unknown command".
  if (!allows(command, arguments)) {
    return usageError(command.c_str(), "option not known to this command", err);
  }
  if (command == "freedict") {
    if (p.size() != 1) return usageError("freedict", "expected OUT.db", err);
    return runFreedictCommand(p[0], arguments.dictd, arguments.glossary, arguments.repairs, out, err);
  }
  if (command == "glossary") {
    if (p.size() != 2) return usageError("glossary", "expected CACHE OUT.tsv", err);
    return runGlossaryCommand(p[0], p[1], out, err);
  }
  if (command == "align") {
    if (p.size() != 2) return usageError("align", "expected CACHE OUT.tsv", err);
    return runAlignCommand(p[0], p[1], out, err);
  }
  if (command == "quality") {
    if (p.size() != 2) return usageError("quality", "expected REFERENCE.tsv DB", err);
    // allows only checks that --half belongs to quality or ceiling; its value is checked here.
    if (!arguments.half.empty() && arguments.half != "tune" && arguments.half != "report") {
      return usageError("quality", "--half takes tune or report", err);
    }
    return runQualityCommand(p[0], p[1], arguments.glossary, arguments.half, out, err);
  }
  if (command == "ceiling") {
    if (p.size() != 2) return usageError("ceiling", "expected REFERENCE.tsv CACHE", err);
    if (!arguments.half.empty() && arguments.half != "tune" && arguments.half != "report") {
      return usageError("ceiling", "--half takes tune or report", err);
    }
    return runCeilingCommand(p[0], p[1], arguments.half, arguments.extra, out, err);
  }
  if (command == "forgiving") {
    if (p.size() != 2) return usageError("forgiving", "expected LIST DB", err);
    return runForgivingCommand(p[0], p[1], arguments.hunspell, out, err);
  }
  if (command == "tsv") {
    if (p.size() != 3) return usageError("tsv", "expected EN2TR.tsv TR2EN.tsv OUT.db", err);
    return runTsvCommand(p[0], p[1], p[2], out, err);
  }
  if (command == "synthetic") {
    // The seed stays at SYNTHETIC_DEFAULT_SEED unless --seed is given.
    unsigned long long count = 0, seed = SYNTHETIC_DEFAULT_SEED;
    if (p.size() != 2) return usageError("synthetic", "expected N OUT.db", err);
    // The upper bound of 100000000 keeps long(count) within a 32-bit long.
    if (!parseNumber(p[0], 100000000ull, count) || count == 0) {
      return usageError("synthetic", "N must be a whole number from 1 to 100000000", err);
    }
    // ~0ull lets the seed be any 64-bit value.
    if (arguments.seedGiven && !parseNumber(arguments.seed, ~0ull, seed)) {
      return usageError("synthetic", "the seed must be a whole number", err);
    }
    return runSyntheticCommand(long(count), seed, p[1], out, err);
  }
  if (command == "check") {
    if (p.size() != 1) return usageError("check", "expected DB", err);
    return runCheckCommand(p[0], out, err);
  }
  if (command == "audit") {
    unsigned long long listClass = 0;
    if (p.size() != 1) return usageError("audit", "expected DB", err);
    // listClass stays 0 when --list is absent, which asks runAuditCommand for the summary.
    if (!arguments.list.empty() && (!parseNumber(arguments.list, 6, listClass) || listClass == 0)) {
      return usageError("audit", "--list takes a class from 1 to 6", err);
    }
    return runAuditCommand(p[0], int(listClass), out, err);
  }
  if (command == "export") {
    if (p.size() != 2) return usageError("export", "expected DB DIR", err);
    return runExportCommand(p[0], p[1], out, err);
  }
  // Reached by any command word that no branch above matched.
  std::fprintf(err, "dictbuild: unknown command %s\n\n", command.c_str());
  printUsage(err);
  return EXIT_USAGE;
}
