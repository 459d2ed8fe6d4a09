/*
 * Turns the argument list into a CommandLine, deciding first from the first argument alone whether
 * this is a plain window start. Otherwise one loop gathers options, the command and positional
 * arguments, and the checks after it judge which of them go together. The order of those checks
 * decides which result or message wins. An error discards what was read so far and comes back as a
 * Usage action with its message. Nothing is printed here; the help, usage and version texts are
 * returned as strings.
 */
#include "core/command_line.h"

namespace festorin {
namespace {

// False for an empty text, so an empty value such as that of "--years=" is refused as a number.
bool allDigits(std::string_view text) {
  if (text.empty())
    return false;
  for (const char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

// Expects digits only and does not check for overflow; the callers limit the length to at most
// four digits first.
int decimal(std::string_view digits) {
  int value = 0;
  for (const char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

bool isFolderOption(std::string_view arg) {
  return arg == "--folder" || arg.starts_with("--folder=");
}

// The value of an option given as "--name value" or "--name=value" at arguments[i]; moves i
// past a separate value. Nothing when the value is missing.
std::optional<std::string_view> optionValue(const std::vector<std::string_view>& arguments,
                                            std::size_t& i, std::string_view name) {
  const std::string_view arg = arguments[i];
  // The caller has already matched the name, so a longer argument must be the "=" form, and the +
  // 1 skips the "=". "--date=" therefore gives an empty value, not a missing one.
  if (arg.size() > name.size())
    return arg.substr(name.size() + 1);
  if (i + 1 == arguments.size())
    return std::nullopt;
  // Moving i here keeps the caller's loop from reading the value again as an argument of its own.
  return arguments[++i];
}

// The options this program reads itself; any other first parameter belongs to the window start.
bool isOwnOption(std::string_view arg) {
  // Keep this list in step with the branches of the loop in parseCommandLine: an option known only
  // there would start the window when it comes first.
  return arg == "--report" || arg == "--holidays" || arg == "--ics" || arg == "--help" ||
         arg == "-h" || arg == "--version" || arg == "--date" || arg.starts_with("--date=") ||
         arg == "--years" || arg.starts_with("--years=") || isFolderOption(arg);
}

// --folder and its value; false with `line.error` set when the value is missing.
bool readFolder(const std::vector<std::string_view>& arguments, std::size_t& i, CommandLine& line) {
  const std::optional<std::string_view> value = optionValue(arguments, i, "--folder");
  // "--folder=" counts as missing too, so a folder that was read is never empty and
  // line.folder.empty() can stand for "not given".
  if (!value || value->empty()) {
    line.error = "--folder braucht einen Ordner";
    return false;
  }
  line.folder = *value;
  return true;
}

// Starts from a fresh CommandLine, so no date, year or folder read before the error reaches the
// caller.
CommandLine wrong(std::string error) {
  CommandLine line;
  line.action = CommandAction::Usage;
  line.error = std::move(error);
  return line;
}

// The most years around this one that --ics dates moving holidays for.
constexpr int kMostCalendarYears = 100;

} // namespace

std::optional<CivilDate> parseIsoDate(std::string_view text) {
  // The length is tested first because the indexing and substr calls after it rely on ten
  // characters. Single-digit months or days need their leading zero: "2024-3-05" has nine
  // characters and is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) ||
      !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2)))
    return std::nullopt;
  const CivilDate date{decimal(text.substr(0, 4)), decimal(text.substr(5, 2)),
                       decimal(text.substr(8, 2))};
  // The test above covers only the shape; whether the day exists is decided here.
  if (!isValidDate(date.year, date.month, date.day))
    return std::nullopt;
  return date;
}

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  if (arguments.empty())
    return line;
  // Only this argument chooses the mode: "foo --report" opens the window and the --report is
  // ignored, while "--report foo" is read as options and refused.
  const std::string_view first = arguments.front();
  // Start links pass "?"; any other first parameter was always ignored by the window start.
  if (first.find('?') != std::string_view::npos || !isOwnOption(first)) {
    line.firstParameter = first;
    // readFolder moves i past a separate value. A later --folder replaces an earlier one, and a
    // missing value is an error even for a window start.
    for (std::size_t i = 1; i < arguments.size(); ++i)
      if (isFolderOption(arguments[i]) && !readFolder(arguments, i, line))
        return wrong(line.error);
    return line;
  }

  bool help = false, version = false;
  // Stays empty until a command is seen, which tells "no command" apart from every real action in
  // the checks below.
  std::optional<CommandAction> command;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--report" || arg == "--holidays" || arg == "--ics") {
      const CommandAction action = arg == "--report"     ? CommandAction::Report
                                   : arg == "--holidays" ? CommandAction::Holidays
                                                         : CommandAction::Calendar;
      // Repeating the same command is accepted; only two different ones clash. The message depends
      // on whether --ics is one of the two.
      if (command && *command != action)
        return wrong(action == CommandAction::Calendar || *command == CommandAction::Calendar
                         ? "--ics schließt --report und --holidays aus"
                         : "--report und --holidays schließen einander aus");
      command = action;
    } else if (arg == "--date" || arg.starts_with("--date=")) {
      const std::optional<std::string_view> value = optionValue(arguments, i, "--date");
      if (!value)
        return wrong("--date braucht ein Datum JJJJ-MM-TT");
      line.date = parseIsoDate(*value);
      if (!line.date)
        return wrong("kein gültiges Datum JJJJ-MM-TT: " + std::string(*value));
    } else if (arg == "--years" || arg.starts_with("--years=")) {
      const std::optional<std::string_view> value = optionValue(arguments, i, "--years");
      if (!value)
        return wrong("--years braucht eine Zahl von Jahren");
      // The length test comes before decimal() so that a long number cannot overflow. "100" and
      // "007" pass, "101" is too large and "0100" too long.
      if (value->size() > 3 || !allDigits(*value) || decimal(*value) > kMostCalendarYears)
        return wrong("keine gültige Zahl von Jahren (0 bis " + std::to_string(kMostCalendarYears) +
                     "): " + std::string(*value));
      line.years = decimal(*value);
    } else if (isFolderOption(arg)) {
      if (!readFolder(arguments, i, line))
        return wrong(line.error);
    } else if (arg.starts_with('-') && arg.size() > 1) {
      // Reached only by a later argument, since an unknown first one starts the window. A lone "-"
      // counts as positional, while "-5" after --holidays is reported as an unknown option.
      return wrong("unbekannte Option: " + std::string(arg));
    } else {
      positional.push_back(arg);
    }
  }
  // Tested after the loop, so an error found there wins over --help. Help in turn wins over
  // --version, over any command and over the combination checks below.
  if (help) {
    line.action = CommandAction::Help;
    return line;
  }
  if (version) {
    line.action = CommandAction::Version;
    return line;
  }
  // Tests whether the option was given, not its value, so "--years 0" without --ics is refused as
  // well.
  if (line.years && command != CommandAction::Calendar)
    return wrong("--years gehört zu --ics");
  // The folder alone is a window start, with a first parameter after it.
  if (!command && !line.folder.empty() && !line.date && positional.size() <= 1) {
    // The action is still Window from the default, so only the parameter has to be filled in.
    if (!positional.empty())
      line.firstParameter = positional.front();
    return line;
  }
  // Without a date, only --folder followed by two or more positional arguments gets this far, so
  // positional.front() exists.
  if (!command)
    return line.date ? wrong("--date gehört zu --report")
                     : wrong("unerwartetes Argument: " + std::string(positional.front()));
  line.action = *command;
  if (line.action == CommandAction::Report) {
    if (!positional.empty())
      return wrong("unerwartetes Argument: " + std::string(positional.front()));
    return line;
  }
  // The report has already returned, so a date here belongs to --holidays or --ics.
  if (line.date)
    return wrong("--date gehört zu --report");
  if (line.action == CommandAction::Calendar) {
    if (!positional.empty())
      return wrong("unerwartetes Argument: " + std::string(positional.front()));
    return line;
  }
  if (positional.size() > 1)
    return wrong("unerwartetes Argument: " + std::string(positional[1]));
  if (!positional.empty()) {
    const std::string_view year = positional.front();
    // At most four digits and at least 1 gives the range 1 to 9999; "0" and "0000" are refused.
    // Without a year argument, line.year stays empty.
    if (year.size() > 4 || !allDigits(year) || decimal(year) < 1)
      return wrong("kein gültiges Jahr (1 bis 9999): " + std::string(year));
    line.year = decimal(year);
  }
  return line;
}

std::string usageText() {
  return "Aufruf: festorin [?]\n"
         "       festorin --report [--date JJJJ-MM-TT]\n"
         "       festorin --holidays [JAHR]\n"
         "       festorin --ics [--years N]\n"
         "       festorin --help | --version\n";
}

// usageText() is inserted here, so a change to the call forms shows in both texts; the option
// descriptions below have to be kept in step by hand.
std::string helpText() {
  return "Festorin erinnert an Geburtstage, Jahrestage und Feiertage.\n"
         "\n" +
         usageText() +
         "\n"
         "Ohne Option öffnet festorin sein Fenster. Ein erster Parameter mit \"?\" schaltet\n"
         "die Startoptionen ab (nur einmal am Tag, Ende bei leerer Anzeige, Programm nach\n"
         "dem Start), wie beim Desktop-Link.\n"
         "\n"
         "  --report            gibt die Erinnerungen aus, eine Zeile je Ereignis\n"
         "  --date JJJJ-MM-TT   die Erinnerungen dieses Tages statt der von heute\n"
         "  --holidays [JAHR]   gibt die Feiertage des Jahres (sonst dieses Jahres) aus:\n"
         "                      Datum, Tabulator, Name, nach dem Datum geordnet\n"
         "  --ics               gibt alle Einträge und die Feiertage als iCalendar aus: je\n"
         "                      Eintrag ein jährlicher Termin, bewegliche Feiertage je Jahr\n"
         "  --years N           bewegliche Feiertage N Jahre vor und nach diesem (sonst 5)\n"
         "  --folder ORDNER     der Ordner der Gruppendatei und der privaten Datei, die sonst\n"
         "                      beim Programm liegen (für jeden Start, auch --report und\n"
         "                      --holidays); ohne die Option gilt FESTORIN_FOLDER\n"
         "  --help, -h          zeigt diese Hilfe\n"
         "  --version           zeigt die Version\n"
         "\n"
         "--report, --holidays und --ics lesen die Datendateien wie ein Start, legen aber\n"
         "keine Datei an und schreiben keine; sie brauchen keine Anzeige. Meldungen gehen\n"
         "auf die Standardfehlerausgabe.\n"
         "\n"
         "Ohne --folder und FESTORIN_FOLDER liegen die Gruppendatei festori0.INI und die\n"
         "private Datei im Ordner des Programms. Ist er ein Systemordner (nicht beschreibbar,\n"
         "oder unter /usr, /bin, /sbin, /lib oder /opt und root gehörig) und liegt dort keine\n"
         "Gruppendatei, liegen sie in $XDG_DATA_HOME/festorin (sonst ~/.local/share/festorin).\n"
         "\n"
         "Rückgabewert: 0 ausgeführt, 1 eine Datendatei ließ sich nicht lesen oder die\n"
         "Ausgabe nicht schreiben, 2 falscher Aufruf (auch ein Ordner von --folder oder\n"
         "FESTORIN_FOLDER, den es nicht gibt).\n";
}

std::string versionText() {
  return "Festorin " + std::string(kProgramVersion) + "\n";
}

} // namespace festorin
