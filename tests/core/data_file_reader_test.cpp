#include "core/data_file_reader.h"

#include "core/clock.h"
#include "core/data_file_writer.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "tests/core/test_date_names.h"
#include "tests/core/test_program.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace festorin;
using festorin::test::entriesOf;
using festorin::test::Message;

namespace {

constexpr std::string_view kPath = "/daten/festori0.INI";

struct Reading {
  Reading() { dateFormat.initDateFormat("dd.MM.yy", "."); }

  TextReadResult read(std::string_view bytes, DataFileKind kind) {
    return readDataFileText(std::string(bytes), kind, kPath, {table, settings, dateFormat},
                            [this](Severity s, const std::string& text) {
                              messages.push_back({s, text});
                            });
  }
  // Every row read, in order, as first name|surname|date|category|event|info|internal date.
  std::vector<std::string> rows() const {
    std::vector<std::string> result;
    for (int r = 1; r <= table.visibleEntryCount(); ++r) {
      std::string text;
      for (int c = ColFirstName; c <= ColInternalDate; ++c)
        text += (c > ColFirstName ? "|" : "") + table.visible().cell(c, r);
      result.push_back(text);
    }
    return result;
  }

  FixedClock clock{double(dayNumber(2003, 12, 24))};
  DateFormat dateFormat{clock, germanDateNames()};
  Settings settings;
  EntryTable table;
  std::vector<Message> messages;
};

} // namespace

TEST(ReadDataFileText, GroupFileSectionsAndLastSaver) {
  Reading reading;
  const TextReadResult result =
      reading.read(";Hans\r\n"
                   "[Festorin-Liste]\r\n"
                   "Erika\tMuster\t12.08.1964\tHochzeitstag\tStandesamt Leipzig\tmehr\r\n"
                   "\r\n"
                   "[Sonstiges]\r\n"
                   "Nie\tGelesen\t01.01.2000\r\n"
                   "[Feiertage]\r\n"
                   ";Kommentar\r\n"
                   "Rosenmontag\to-48\t26.02.2001\t-2147483635\r\n"
                   "[Festorin-Option]\r\n"
                   "VorausTage=5\r\n",
                   DataFileKind::Group);
  EXPECT_EQ(result.lastSaver, "Hans");
  EXPECT_TRUE(result.holidaysFound);
  EXPECT_EQ(reading.rows(),
            (std::vector<std::string>{
                "Erika|Muster|12.08.1964|G|Hochzeitstag|Standesamt Leipzig|12.08.1964",
                "Rosenmontag|o-48|26.02.2001|F|-2147483635||26.02.2001"}));
  EXPECT_EQ(reading.settings.daysAhead, 5); // options count in either file
  EXPECT_TRUE(reading.messages.empty());
}

TEST(ReadDataFileText, PrivateFileEntriesAndOptions) {
  Reading reading;
  const TextReadResult result = reading.read(";Hans\r\n"
                                             "Vor\tdem Kopf\t01.02.0004\r\n"
                                             "[Festorin-Liste]\r\n"
                                             "Anna\tGr\xFCnwald\t24.12.1970\r\n"
                                             "\r\n"
                                             "[Festorin-Option]\r\n"
                                             "ProgID=Festorin1.10\r\n"
                                             "Zur\xFC"
                                             "ckTage=3\r\n"
                                             "Profile1=1\r\n"
                                             "Unbekannt=7\r\n",
                                             DataFileKind::Private);
  EXPECT_EQ(result.lastSaver, "");
  EXPECT_FALSE(result.holidaysFound);
  EXPECT_EQ(reading.rows(), (std::vector<std::string>{"Vor|dem Kopf|01.02.|P|||01.02.0004",
                                                      "Anna|Grünwald|24.12.1970|P|||24.12.1970"}));
  EXPECT_EQ(reading.settings.daysBack, 3);
  EXPECT_EQ(reading.settings.keepInProfile, 1);
}

// Lines of the older format and cells too long to be slices of the file's text are completed
// after the other lines, in their places.
TEST(ReadDataFileText, OlderLinesAndLongCellsKeepTheirPlaces) {
  Reading reading;
  const std::string note(70000, 'n');
  reading.read("[Festorin-Liste]\r\n"
               "Anna\tErste\t01.02.1970\r\n"
               "Bernd Zweiter=Hochzeit 03.04.1971\r\n"
               "Cora\tDritte\t05.06.1972\t\t" +
                   note +
                   "\r\n"
                   "J\xFCrgen M\xFCller 07.08.1973\r\n",
               DataFileKind::Private);
  EXPECT_EQ(reading.rows(),
            (std::vector<std::string>{"Anna|Erste|01.02.1970|P|||01.02.1970",
                                      "Bernd|Zweiter|03.04.1971|P|Hochzeit ||03.04.1971",
                                      "Cora|Dritte|05.06.1972|P||" + note + "|05.06.1972",
                                      "Jürgen Müller||07.08.1973|P|||07.08.1973"}));
  EXPECT_TRUE(reading.messages.empty());
}

TEST(ReadDataFileText, DefaultHolidaysOnlyForAGroupFileWithoutHolidaySection) {
  const struct {
    const char* name;
    std::string_view bytes;
    DataFileKind kind;
    std::size_t holidays;
  } cases[] = {
      {"group file without section", "[Festorin-Liste]\r\nMax\tMuster\t03.02.0004\r\n",
       DataFileKind::Group, 30},
      {"empty group file", "", DataFileKind::Group, 30},
      {"only Ctrl-Z", "\x1A", DataFileKind::Group, 30},
      {"empty holiday section", "[Festorin-Liste]\r\n[Feiertage]\r\n", DataFileKind::Group, 0},
      {"private file", "", DataFileKind::Private, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reading reading;
    reading.read(c.bytes, c.kind);
    const auto holidays = entriesOf(reading.table, "F");
    EXPECT_EQ(holidays.size(), c.holidays);
    if (c.holidays == 30) {
      EXPECT_EQ(holidays.front(), "Neujahr");
      EXPECT_EQ(holidays.back(), "Silvester");
      EXPECT_EQ(reading.table.visible().cell(ColCategory, reading.table.visibleEntryCount()),
                "F"); // after every entry read
    }
  }
}

TEST(ReadDataFileText, InvalidDatesAndRulesAreReportedAndLeftOut) {
  Reading reading;
  reading.read("[Festorin-Liste]\r\n"
               "Eva\tMuster\t31.02.1990\r\n"
               "Max\tMuster\t \r\n"
               "Tom\tMuster\t1.2.1990\r\n"
               "[Feiertage]\r\n"
               "Irgendwas\tx+1\t01.01.0004\r\n"
               "Ostern\to\t15.04.2001\r\n",
               DataFileKind::Group);
  EXPECT_EQ(entriesOf(reading.table, "G"), (std::vector<std::string>{"Tom"}));
  EXPECT_EQ(entriesOf(reading.table, "G", ColDate), (std::vector<std::string>{"01.02.1990"}));
  EXPECT_EQ(entriesOf(reading.table, "F"), (std::vector<std::string>{"Ostern"}));
  const std::string path(kPath);
  EXPECT_EQ(
      reading.messages,
      (std::vector<Message>{
          {Severity::Error,
           path + ":\r\nZeile: Eva Muster\r\n31.02.1990 ist kein gültiges (german) Datum!"},
          {Severity::Error, path + ":\r\nZeile: Max Muster\r\n  ist kein gültiges (german) Datum!"},
          {Severity::Error, path + ":\r\nZeile: Irgendwas x+1\r\n ist keine gültige Formel!"}}));
}

// What a save writes for a row without a date, whose date was never typed or typed too short:
// such rows are entries of the table like any other.
TEST(ReadDataFileText, AnEmptyDateFieldIsAnEntryWithoutDate) {
  Reading reading;
  reading.read("[Festorin-Liste]\r\n"
               "Max\tMuster\r\n"
               "Ohne\t\t\tJahrestag\tInfo\r\n"
               "[Feiertage]\r\n"
               "Kein Datum\to+1\t\r\n"
               "Fest\t\t\t255\r\n",
               DataFileKind::Group);
  EXPECT_EQ(reading.rows(),
            (std::vector<std::string>{"Max|Muster||G|||", "Ohne|||G|Jahrestag|Info|",
                                      "Kein Datum|o+1||F|||", "Fest|||F|255||"}));
  EXPECT_TRUE(reading.messages.empty());
}

TEST(ReadDataFileText, ARefusedLineLeavesNothingInTheNewEntryRow) {
  Reading reading;
  reading.read("J\xFCrgen\tM\xFCller\t31.02.1990\tHochzeitstag\tInfo\r\n"
               "[Feiertage]\r\n"
               "Gedenktag\tx+1\t01.01.0004\t255\r\n",
               DataFileKind::Private);
  EXPECT_EQ(reading.table.visibleEntryCount(), 0);
  EXPECT_EQ(reading.table.visible().row(reading.table.newEntryRow()), (Row{}));
  const std::string path(kPath);
  EXPECT_EQ(
      reading.messages,
      (std::vector<Message>{
          {Severity::Error,
           path + ":\r\nZeile: Jürgen Müller\r\n31.02.1990 ist kein gültiges (german) Datum!"},
          {Severity::Error, path + ":\r\nZeile: Gedenktag x+1\r\n ist keine gültige Formel!"}}));
}

TEST(ReadDataFileText, LegacyLineFormat) {
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"Anna Maria Beispiel=24.12.1970", "Anna Maria|Beispiel|24.12.1970|P|||24.12.1970"},
      {"Max Muster=Hochzeitstag01.06.1990", "Max|Muster|01.06.1990|P|Hochzeitstag||01.06.1990"},
      {"Max=Jahrestag01.06.0004", "|Max|01.06.|P|Jahrestag||01.06.0004"},
      // Without "=" the text before the date gives the names only; it is not taken twice.
      {"Erika Muster12.08.1964", "Erika|Muster|12.08.1964|P|||12.08.1964"},
      // Three numbers that form no date: both date cells empty, the line is kept.
      {"Eva Muster=31.02.1990", "Eva|Muster||P|||"},
      // Ten characters that are no date stay in the internal date.
      {"Tom Muster=xirgendwann", "Tom|Muster||P|x||irgendwann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Reading reading;
    reading.read(std::string(c.line) + "\r\n", DataFileKind::Private);
    EXPECT_EQ(reading.rows(), std::vector<std::string>{c.row});
    EXPECT_TRUE(reading.messages.empty());
  }
}

// An older line whose date is no date keeps its names through a save, as an entry without a
// date, instead of a bare name read as the older format again.
TEST(ReadDataFileText, LegacyLineWithoutDateSurvivesASave) {
  Reading first;
  first.read("Eva Muster 31.02.1990\r\n", DataFileKind::Private);
  EXPECT_EQ(first.rows(), std::vector<std::string>{"Eva Muster|||P|||"});
  Reading second;
  second.read(privateFileText(first.table, first.settings, first.dateFormat, "Hans", "/p"),
              DataFileKind::Private);
  EXPECT_EQ(second.rows(), first.rows());
  EXPECT_TRUE(second.messages.empty());
}

TEST(ReadDataFileText, LegacyEventIsCutTo255Characters) {
  Reading reading;
  reading.read("Max Muster=" + std::string(300, 'e') + "01.06.1990\r\n", DataFileKind::Private);
  EXPECT_EQ(reading.table.visible().cell(ColEvent, 1), std::string(255, 'e'));
}

TEST(ReadDataFileText, FieldsOf4000CharactersReadBackWhole) {
  const std::string name(4000, 'N');
  const std::string info(4000, '\xE4'); // "ä" in Windows-1252
  Reading reading;
  reading.read(";Hans\r\n[Festorin-Liste]\r\n" + name + "\tMuster\t01.01.2000\t\t" + info + "\r\n",
               DataFileKind::Group);
  ASSERT_EQ(reading.table.visibleEntryCount(), 31);
  EXPECT_EQ(reading.table.visible().cell(ColFirstName, 1), name);
  std::string umlauts;
  for (int i = 0; i < 4000; ++i)
    umlauts += "ä";
  EXPECT_EQ(reading.table.visible().cell(ColInfo, 1), umlauts);
}

TEST(LastSaverOf, NameOnTheFirstLine) {
  EXPECT_EQ(lastSaverOf("\r\n;Erika\r\n[Festorin-Liste]\r\n;Max\r\n"), "Erika");
  EXPECT_EQ(lastSaverOf("[Festorin-Liste]\r\n;Max\r\n"), "");
  EXPECT_EQ(lastSaverOf(""), "");
}

// Each entry line is read in its own format: one with a tab in the tab format, one without in
// the older format, wherever in the file it stands and however long its first field.
TEST(ReadDataFileText, EachEntryLineHasItsFormat) {
  const std::string longName(4000, 'N');
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> firstNames;
  } cases[] = {
      {"older lines before a tab line",
       "Anna Beispiel=24.12.1970\r\nErika Muster=Hochzeitstag12.08.1964\r\n"
       "[Feiertage]\r\nFest\t\t01.05.0004\r\n",
       {"Anna", "Erika"}},
      {"both kinds mixed",
       "Max\tMuster\t01.01.2000\r\nAnna Beispiel=24.12.1970\r\n",
       {"Max", "Anna"}},
      {"older format with a tab in an option value",
       "Anna Beispiel=24.12.1970\r\n[Festorin-Option]\r\nUserRun=a\tb\r\n",
       {"Anna"}},
      {"older format with a tab in an ignored section and a comment",
       ";\t\r\nAnna Beispiel=24.12.1970\r\n[Sonstiges]\r\na\tb\r\n",
       {"Anna"}},
      {"tab format with a first field of 4000 characters",
       longName + "\tMuster\t01.01.2000\r\nAnna Beispiel=24.12.1970\r\n",
       {longName, "Anna"}},
      // What a save that drops every tab at a line's end writes for a row with only a first
      // name: no "=" and no date at its end, so not the older format.
      {"a first name alone",
       "Ohne Datum\r\nkurz\r\nAnna Beispiel=24.12.1970\r\n",
       {"Ohne Datum", "kurz", "Anna"}},
      {"older format with a first name of 4000 characters",
       longName + " Beispiel=24.12.1970\r\nMax\tMuster\t01.01.2000\r\n",
       {longName, "Max"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reading reading;
    reading.read(c.bytes, DataFileKind::Private);
    EXPECT_EQ(entriesOf(reading.table, "P"), c.firstNames);
    EXPECT_TRUE(reading.messages.empty());
  }
}

// A group file of older lines with a holiday section of the tab format keeps its entries
// through a save and the next reading.
TEST(ReadDataFileText, OlderGroupEntriesSurviveASave) {
  std::string bytes = ";Hans\r\n[Festorin-Liste]\r\n";
  for (int i = 0; i < 200; ++i)
    bytes += "Anna Beispiel" + std::to_string(i) + "=24.12.1970\r\n";
  bytes += "[Feiertage]\r\nNeujahr\t\t01.01.0004\r\n";
  Reading first;
  first.read(bytes, DataFileKind::Group);
  Reading second;
  second.read(groupFileText(first.table, "Hans"), DataFileKind::Group);
  EXPECT_EQ(second.rows(), first.rows());
  ASSERT_EQ(entriesOf(second.table, "G", ColName).size(), 200u);
  EXPECT_EQ(entriesOf(second.table, "G", ColName)[199], "Beispiel199");
  EXPECT_EQ(entriesOf(second.table, "F"), std::vector<std::string>{"Neujahr"});
  EXPECT_TRUE(first.messages.empty());
  EXPECT_TRUE(second.messages.empty());
}

// A text read in pieces by several threads reads as one piece does, wherever the cuts fall:
// between sections, within runs of empty lines or a CR LF, next to lines of the older format,
// long cells (more than a megabyte of them), refused lines and option lines. The group file is
// read after a private file, so that its rows follow rows already there.
TEST(ReadDataFileText, PiecesReadAsTheWholeText) {
  const std::string note(70000, 'n');
  std::string group = ";Erste\r\n[Festorin-Liste]\r\n";
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    group +=
        "Anna" + n + "\tM\xFCller\t0" + std::to_string(1 + i % 9) + ".02.1970\tHochzeitstag\r\n";
    group += i % 2 == 0 ? "Cora\tLang\t05.06.1972\t\t" + note + "\n" : "Dora\t\x80\x9D\t\t\tohne\r";
    group += "Bernd" + n + " Zweiter=Hochzeit 03.04.1971\r\n\r\n\n";
    group += "Falsch" + n + "\tDatum\t31.02.1970\r\n;Saver" + n + "\r\n";
    if (i % 10 == 3)
      group += "[Feiertage]\r\nOstern" + n + "\to\t01.01.0004\r\nKaputt\tzz\t01.01.0004\r\n";
    if (i % 10 == 5)
      group += "[Sonstiges]\r\nNie\tGelesen\t01.01.2000\r\n[Festorin-Liste]\r\n";
  }
  const std::string own = "Vor\tdem Kopf\t01.02.0004\r\n[Festorin-Option]\r\nVorausTage=9\r\n"
                          "Zur\xFC"
                          "ckTage=3\r\n[Festorin-Liste]\r\nNach\tden Optionen\t02.03.1990\r\n";

  const auto readBoth = [&](std::size_t bytesPerPiece) {
    auto reading = std::make_unique<Reading>();
    const auto sink = [&r = *reading](Severity s, const std::string& text) {
      r.messages.push_back({s, text});
    };
    const DataTarget target{reading->table, reading->settings, reading->dateFormat};
    readDataFileText(own, DataFileKind::Private, kPath, target, sink, group.size(), bytesPerPiece);
    const TextReadResult result =
        readDataFileText(group, DataFileKind::Group, kPath, target, sink, 0, bytesPerPiece);
    return std::make_pair(std::move(reading), result);
  };
  const auto [whole, wholeResult] = readBoth(std::size_t(1) << 30);
  ASSERT_GT(whole->rows().size(), 100u);
  // The long notes of the even lines outside the holidays (those from 3 to 5 of each ten).
  const std::vector<std::string> rows = whole->rows();
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Cora|Lang|05.06.1972|G||" + note + "|05.06.1972"),
            16);
  ASSERT_GT(whole->messages.size(), 40u);
  EXPECT_EQ(wholeResult.lastSaver, "Saver39");
  EXPECT_TRUE(wholeResult.holidaysFound);
  EXPECT_EQ(whole->settings.daysAhead, 9);
  for (const std::size_t bytesPerPiece : {1, 13, 64, 500, 4096}) {
    const auto [pieces, result] = readBoth(bytesPerPiece);
    EXPECT_EQ(pieces->rows(), whole->rows()) << bytesPerPiece;
    EXPECT_EQ(pieces->messages, whole->messages) << bytesPerPiece;
    EXPECT_EQ(result.lastSaver, wholeResult.lastSaver) << bytesPerPiece;
    EXPECT_EQ(result.holidaysFound, wholeResult.holidaysFound) << bytesPerPiece;
    EXPECT_EQ(pieces->settings.daysAhead, 9) << bytesPerPiece;
    EXPECT_EQ(pieces->settings.daysBack, 3) << bytesPerPiece;
  }
}
