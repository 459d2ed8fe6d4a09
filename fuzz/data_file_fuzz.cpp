// Any bytes in a data file read without a crash, and what a save writes settles: the file a
// save writes after reading a saved file is the same file again. The first byte picks the
// group or the private file.
#include "core/clock.h"
#include "core/data_file_reader.h"
#include "core/data_file_writer.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace festorin;

namespace {

std::string readAndSave(std::string_view bytes, DataFileKind kind) {
  static const FixedClock clock(dayNumber(2003, 12, 24) + 0.5);
  DateFormat format(clock, DateNames{});
  format.initDateFormat("dd.MM.yy", ".");
  Settings settings;
  EntryTable table;
  readDataFileText(std::string(bytes), kind, "/f", {table, settings, format},
                   [](Severity, const std::string&) {});
  if (kind == DataFileKind::Group) {
    bringIntoSavedForm(table, {CategoryView::Group, CategoryView::Holidays});
    return groupFileText(table, "Hans");
  }
  bringIntoSavedForm(table, {CategoryView::Private});
  return privateFileText(table, settings, format, "Hans", "/opt/festorin");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const DataFileKind kind = data[0] & 1 ? DataFileKind::Private : DataFileKind::Group;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // The first save may drop what the next reading refuses (a date that was never valid), so the
  // text settles from the second save on.
  const std::string second = readAndSave(readAndSave(bytes, kind), kind);
  if (readAndSave(second, kind) != second)
    std::abort();
  return 0;
}
