/*
 * Checks the path from the text of a desktop entry to a list of arguments and back.
 * parseDesktopEntry undoes the string escapes of the file, and splitExec then undoes the quoting
 * of the Exec value and fills in its field codes. In the other direction quoteExecArgument has to
 * come before formatDesktopEntry, because the two levels of escaping are nested. Malformed input
 * gives an empty result, so both readers' results are tested before they are dereferenced.
 */
#include "core/desktop_entry.h"

#include <gtest/gtest.h>

using festorin::DesktopEntry;
using festorin::ExecContext;
using festorin::formatDesktopEntry;
using festorin::parseDesktopEntry;
using festorin::quoteExecArgument;
using festorin::splitExec;
using Arguments = std::vector<std::string>;

TEST(DesktopEntry, ReadsTheMainGroupAndUndoesStringEscapes) {
  // Line ends with and without a carriage return are mixed, and the blanks around = are dropped.
  // Neither the localised Name[de_DE] nor the Name and Exec of the later group may replace the
  // plain keys of the main group.
  const auto entry = parseDesktopEntry("# made by hand\r\n"
                                       "\n"
                                       "[Desktop Entry]\r\n"
                                       "Type = Application\r\n"
                                       "Name=Festorin\n"
                                       "Name[de_DE]=Geburtstage\n"
                                       "Comment=\\sline\\none\\ttab\\\\\n"
                                       "Exec=\"/opt/f\\\\\"x/festorin\"\n"
                                       "Hidden=true\n"
                                       "[Desktop Action new]\n"
                                       "Name=Other\n"
                                       "Exec=elsewhere\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->type, "Application");
  EXPECT_EQ(entry->name, "Festorin");
  EXPECT_EQ(entry->comment, " line\none\ttab\\");
  // The string level leaves \" alone for the Exec quoting rules.
  EXPECT_EQ(entry->exec, "\"/opt/f\\\"x/festorin\"");
  EXPECT_TRUE(entry->hidden);
}

TEST(DesktopEntry, RejectsWhatIsNotWellFormed) {
  // The smallest entry that parses. The cases add a defect to it or leave out a part it needs.
  const std::string ok = "[Desktop Entry]\nType=Application\nName=F\n";
  const struct {
    const char* why;
    // A std::string, since a const char* would end at the NUL byte. That case also passes its
    // length of 12, because the constructor would otherwise stop there too.
    std::string text;
  } cases[] = {
      {"no group at all", "Type=Application\nName=F\n"},
      {"another group first", "[Other]\nA=1\n" + ok},
      {"neither comment nor key", ok + "just words\n"},
      {"key twice", ok + "Exec=a\nExec=b\n"},
      {"group twice", ok + "[X]\n[X]\n"},
      {"main group twice", ok + ok},
      {"Type missing", "[Desktop Entry]\nName=F\n"},
      {"Name missing", "[Desktop Entry]\nType=Application\n"},
      {"Hidden not boolean", ok + "Hidden=yes\n"},
      {"key with blank inside", ok + "Ex ec=a\n"},
      {"empty key", ok + "=a\n"},
      {"broken locale", ok + "Name[de=F\n"},
      {"open group header", ok + "[X\n"},
      {"not UTF-8", ok + "Comment=Gr\xFC\xDF\n"},
      {"overlong UTF-8", ok + "Comment=\xC0\xAF\n"},
      {"NUL byte", ok + std::string("Comment=a\0b\n", 12)},
      {"empty file", ""},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(parseDesktopEntry(c.text)) << c.why;
  // The same key with proper UTF-8 is accepted, so the two encoding cases above fail for their
  // bytes and not for the key.
  EXPECT_TRUE(parseDesktopEntry(ok + "Comment=Grüße\n"));
}

TEST(DesktopEntry, SplitsExecLines) {
  // The values serve %c, %i and %k in this order. %i turns into two arguments, --icon and the
  // icon, while the codes for files and URLs leave nothing behind: --file=%u becomes --file=.
  const ExecContext context{"Festorin", "festorin-icon", "/home/h/Festorin.desktop"};
  // Unquoted blanks separate arguments however many there are, but a quoted empty string counts as
  // an argument. Nothing is expanded as a shell would do it: ~/x and *.txt come through as
  // written.
  const struct {
    const char* exec;
    Arguments expected;
  } cases[] = {
      {"/opt/festorin", {"/opt/festorin"}},
      {"  /opt/festorin   ? ", {"/opt/festorin", "?"}},
      {"\"/opt/my dir/festorin\" \"?\"", {"/opt/my dir/festorin", "?"}},
      {R"("/a\"b\`c\$d\\e" "")", {"/a\"b`c$d\\e", ""}},
      {"festorin %f %U", {"festorin"}},
      {"festorin --file=%u", {"festorin", "--file="}},
      {"festorin %i", {"festorin", "--icon", "festorin-icon"}},
      {"festorin %c %k", {"festorin", "Festorin", "/home/h/Festorin.desktop"}},
      {"festorin 100%% \"5%%\"", {"festorin", "100%", "5%"}},
      {"festorin %d %D %n %N %v %m", {"festorin"}},
      {"env A=1 festorin", {"env", "A=1", "festorin"}},
      {"festorin ~/x *.txt", {"festorin", "~/x", "*.txt"}},
  };
  for (const auto& c : cases) {
    const auto arguments = splitExec(c.exec, context);
    ASSERT_TRUE(arguments) << c.exec;
    EXPECT_EQ(*arguments, c.expected) << c.exec;
  }
}

TEST(DesktopEntry, RefusesMalformedExecLines) {
  // The place of an equals sign matters: env A=1 festorin is accepted above because the program
  // name is env, while PATH=/tmp in first place is refused.
  for (const char* exec : {
           "",
           "   ",
           "\"/opt/festorin",     // quote never closed
           "\"/opt/fest\"orin",   // quote not around the whole argument
           "/opt/fest\"orin\"",   // nor here
           "\"/opt/\\a\"",        // backslash before an ordinary character
           "\"/opt/festorin\\\"", // backslash eats the closing quote
           "sh -c 'rm -rf x'",    // single quotes
           "festorin > log",      // redirection
           "festorin | tee",      // pipe
           "festorin ; other",    // command separator
           "festorin && other",   // and-list
           "festorin $HOME",      // variable
           "festorin `id`",       // command substitution
           "festorin (x)",        // grouping
           "festorin # comment",  // comment
           "festorin a\\ b",      // backslash outside quotes
           "festorin\targ",       // tab outside quotes
           "festorin %x",         // unknown field code
           "festorin 5%",         // lone percent
           "festorin --files=%F", // list codes stand alone
           "%f festorin",         // no program left
           "\"\" festorin",       // empty program
           "PATH=/tmp festorin",  // program name with "="
       })
    EXPECT_FALSE(splitExec(exec)) << exec;
}

// What the program writes reads back as the same program path and argument, whatever the
// path holds, and other readers agree on the escaping (checked with desktop-file-validate in
// the start link tests).
TEST(DesktopEntry, QuotedProgramPathsRoundTrip) {
  for (const std::string path : {
           "/opt/festorin/festorin",
           "/home/hans/Meine Programme/festorin",
           "/tmp/a\"quoted\"/festorin",
           "/tmp/back\\slash\\\\two/festorin",
           "/tmp/$HOME`id`/festorin",
           "/tmp/100%f %%/festorin",
           "/tmp/new\nline\ttab\rcr/festorin",
           "/tmp/Grüße €/festorin",
           " /lead and trail ",
       }) {
    DesktopEntry entry;
    entry.type = "Application";
    entry.name = "Festorin";
    // A backslash in the path is doubled here and again when the entry is formatted, so the file
    // holds four, and reading halves them twice. A percent sign needs doubling as well, or the %f
    // in one of the paths would vanish as a field code.
    entry.exec = quoteExecArgument(path) + " " + quoteExecArgument("?");
    const auto read = parseDesktopEntry(formatDesktopEntry(entry));
    ASSERT_TRUE(read) << path;
    // Compares the string level alone, so a failure here points at the file escapes and one
    // further down at the Exec quoting.
    EXPECT_EQ(read->exec, entry.exec) << path;
    const auto arguments = splitExec(read->exec);
    ASSERT_TRUE(arguments) << path;
    EXPECT_EQ(*arguments, (Arguments{path, "?"})) << path;
  }
}
