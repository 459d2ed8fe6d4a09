// Reading a group file of 100,000 (about 5 MB) and of 1,000,000 entries beside a plain scan of
// its lines, saving one of 100,000, reading 50,000 private and 50,000 group entries as at start,
// and the memory reading takes beside the table it fills.

#include "bench/random_day.h"
#include "core/clock.h"
#include "core/data_files.h"
#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/start_context.h"
#include "tests/core/test_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <new>
#include <random>
#include <string>

using namespace festorin;

namespace {

// Every allocation of the program is counted, so that the peak while reading shows.
std::size_t liveBytes = 0;
// The highest liveBytes since it was last set; measureReading sets it back to the current value
// before each read.
std::size_t peakBytes = 0;

// Counts the size malloc really reserved, not the size asked for. The release can ask for the same
// number again, so the two always cancel out and no size has to be stored beside the block. A
// request for 0 bytes becomes 1, since operator new must return a non-null pointer.
void* allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p)
    throw std::bad_alloc();
  liveBytes += malloc_usable_size(p);
  peakBytes = std::max(peakBytes, liveBytes);
  return p;
}

// The size has to be read before the block is freed. Null is allowed, as delete on a null pointer
// does nothing.
void release(void* p) noexcept {
  if (!p)
    return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}

constexpr int kEntries = 100000;

// Lines as people keep them: short names, a date, often an event, sometimes a note; in
// Windows-1252 (0xFC is "ü"). A group file gets its holidays, a private file none.
std::string dataFileBytes(int entries, std::uint32_t seed, bool group) {
  static const char* firstNames[] = {"Anna",  "Bernd",  "Claudia", "Dieter", "Erika",
                                     "Frank", "Gisela", "Hans",    "Ingrid", "J\xFCrgen"};
  static const char* names[] = {"M\xFCller", "Schmidt", "Schneider", "Fischer", "Weber",
                                "Meyer",     "Wagner",  "Becker",    "Schulz",  "Hoffmann"};
  // Each line is derived from a single random number, so the same seed, count and kind give the
  // same bytes.
  std::mt19937 random(seed);
  std::string text = group ? ";Hans\r\n[Festorin-Liste]\r\n" : "[Festorin-Liste]\r\n";
  std::string holidays = "\r\n[Feiertage]\r\n";
  for (int i = 0; i < entries; ++i) {
    const unsigned pick = random();
    // A pick divisible by 7 gets the year 0004, the others a year from 1920 to 2009: pick 12 gives
    // 1932.
    const std::string date = bench::randomDayAndMonth(pick) +
                             (pick % 7 == 0 ? "0004" : std::to_string(1920 + pick % 90));
    // About one line in fifty is a holiday. The group file collects these for its own section; the
    // private file drops them, so it holds somewhat fewer entries than asked for.
    if (pick % 50 == 0) {
      if (group)
        holidays += std::string("Gedenktag\t") + (pick % 3 ? "/1" : "o+7") + "\t" + date + "\r\n";
      continue;
    }
    std::string line = std::string(firstNames[pick % 10]) + (pick % 6 == 0 ? " Maria" : "") + "\t" +
                       names[pick / 10 % 10] + "\t" + date;
    // The event depends on the remainder by 3. Pick 12 has remainder 0 and is even, so its line is
    // "Claudia Maria", "Schmidt", the date with 1932, "Jubiläum der Firma" and the note.
    if (pick % 3 == 0)
      line += pick % 2 ? "\tHochzeitstag" : "\tJubil\xE4um der Firma";
    // Remainder 1 has neither event nor note. Remainder 2 has a note but no event, and the extra
    // tab keeps the event's field empty so that the note stays the fifth field. The literal is
    // split after \xDF because the following "e" would be read as another hex digit.
    if (pick % 3 != 1)
      line += std::string(pick % 3 == 0 ? "" : "\t") + "\tTel. 0171 2345678, Gartenstra\xDF"
                                                       "e 12";
    text += line + "\r\n";
  }
  return group ? text + holidays : text + "\r\n[Festorin-Option]\r\nVorausTage=30\r\n";
}

// All that reading and saving need, over one folder. DataFiles is built from the other members, so
// it has to stay declared last: it is then made after them and destroyed before them.
struct Program {
  explicit Program(const std::filesystem::path& folder)
      : context(makeStartContext({(folder / "festorin").string(), "", "", "", "Hans"})),
        files(table, settings, dateFormat, context, clock, [](Severity, const std::string&) {}) {
    dateFormat.initDateFormat("dd.MM.yy", ".");
  }
  FixedClock clock{37979.5};
  DateFormat dateFormat{clock, DateNames{}};
  Settings settings;
  EntryTable table;
  StartContext context;
  DataFiles files;
};

// Takes from the program only the paths. The private file is written empty, so that it exists when
// a benchmark reads both. Each stream is a temporary and closes at the end of its statement, which
// puts the bytes in the file before anything reads it; binary mode leaves the \r\n as it is.
void prepare(const Program& program, int entries = kEntries) {
  std::ofstream(program.context.groupFile(), std::ios::binary) << dataFileBytes(entries, 7, true);
  std::ofstream(program.context.programFolderPrivateFile, std::ios::binary) << "";
}

// Times `read` on a fresh program each time, and counts the memory the table takes and the
// peak while reading.
template <typename Read>
void measureReading(benchmark::State& state, const test::TestFolder& folder,
                    std::unique_ptr<Program>& program, Read read) {
  std::size_t table = 0, peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous program goes before the starting value is taken; otherwise its table would be
    // subtracted from the new one.
    program.reset();
    const std::size_t before = liveBytes;
    program = std::make_unique<Program>(folder.root());
    // The peak starts again after the program is built, so it covers the reading alone.
    peakBytes = liveBytes;
    state.ResumeTiming();
    read(*program);
    state.PauseTiming();
    // What is still allocated after reading: the filled table and the small rest of the program.
    // The peak is taken from the same starting value, so the two can be compared.
    table = liveBytes - before;
    peak = peakBytes - before;
    state.ResumeTiming();
  }
  // The last program outlives the loop; it is the caller's, which may still ask it for its paths.
  state.counters["entries"] = program->table.visibleEntryCount();
  state.counters["table_MB"] = table / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  // A value of 1 would mean that reading needs no memory beside what it leaves behind; 2 that it
  // needs as much again for a while.
  state.counters["peak_per_table"] = double(peak) / double(table);
}

void BM_ReadGroupFile(benchmark::State& state) {
  test::TestFolder folder;
  // The temporary program only supplies the paths and is gone before the measurement.
  prepare(Program(folder.root()), static_cast<int>(state.range(0)));
  std::unique_ptr<Program> program;
  measureReading(state, folder, program, [](Program& p) { p.files.readFile(DataFile::Group); });
  state.counters["file_MB"] = std::filesystem::file_size(program->context.groupFile()) / 1e6;
}
BENCHMARK(BM_ReadGroupFile)->Arg(kEntries)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What reading a group file costs at least: its bytes read, its lines and their tab-separated
// fields found, the date field's numbers taken. The yardstick for BM_ReadGroupFile.
void BM_ScanGroupFile(benchmark::State& state) {
  test::TestFolder folder;
  const Program program(folder.root());
  prepare(program, static_cast<int>(state.range(0)));
  const std::string path = program.context.groupFile();
  std::size_t fields = 0;
  for (auto _ : state) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
      std::abort();
    std::fclose(file);
    fields = 0;
    long dates = 0;
    const char* end = bytes.data() + bytes.size();
    for (const char* line = bytes.data(); line < end;) {
      const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', end - line));
      if (!lineEnd)
        lineEnd = end;
      int field = 0;
      // The comparison includes lineEnd so that an empty field after a last tab is counted; an
      // empty line counts as one field.
      for (const char* f = line; f <= lineEnd; ++field) {
        const char* tab = static_cast<const char*>(std::memchr(f, '\t', lineEnd - f));
        const char* fieldEnd = tab ? tab : lineEnd;
        // The third field is the date, taken at fixed places: "12.08.1964" adds 12 + 8 + 1964 =
        // 1984. Shorter fields are passed over, and atoi stops at the tab or \r behind the year.
        if (field == 2 && fieldEnd - f >= 10)
          dates += (f[0] - '0') * 10 + (f[1] - '0') + (f[3] - '0') * 10 + (f[4] - '0') +
                   std::atoi(f + 6);
        ++fields;
        f = fieldEnd + 1;
      }
      line = lineEnd + 1;
    }
    // Without a use of the sum the compiler could drop the parsing of the dates.
    benchmark::DoNotOptimize(dates);
  }
  state.counters["fields"] = double(fields);
}
BENCHMARK(BM_ScanGroupFile)->Arg(kEntries)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// As at start: half the entries in the private file, then half in the group file.
void BM_ReadBothFiles(benchmark::State& state) {
  test::TestFolder folder;
  {
    const Program program(folder.root());
    // The two seeds differ, so the files do not repeat each other's entries.
    std::ofstream(program.context.programFolderPrivateFile, std::ios::binary)
        << dataFileBytes(kEntries / 2, 11, false);
    std::ofstream(program.context.groupFile(), std::ios::binary)
        << dataFileBytes(kEntries / 2, 7, true);
  }
  std::unique_ptr<Program> program;
  measureReading(state, folder, program, [](Program& p) {
    p.files.readFile(DataFile::Private);
    p.files.readFile(DataFile::Group);
  });
}
BENCHMARK(BM_ReadBothFiles)->Unit(benchmark::kMillisecond);

void BM_SaveGroupFile(benchmark::State& state) {
  test::TestFolder folder;
  Program program(folder.root());
  prepare(program);
  // Both files are read first, so that the save has a full table to write; only the writing is
  // timed.
  program.files.readFile(DataFile::Private);
  program.files.readFile(DataFile::Group);
  for (auto _ : state) {
    if (!std::holds_alternative<Saved>(program.files.writeDataFiles(SaveScope::BothFiles)))
      state.SkipWithError("not saved");
  }
  state.counters["file_MB"] = std::filesystem::file_size(program.context.groupFile()) / 1e6;
}
BENCHMARK(BM_SaveGroupFile)->Unit(benchmark::kMillisecond);

} // namespace

// Replacements for the global operators have to stand outside any namespace. The array, nothrow
// and sized forms are replaced as well, so that each block that is counted in is also counted out.
void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    // This form must not throw, so the bad_alloc from allocate becomes a null pointer.
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
// The size passed in is ignored: release subtracts what malloc reserved, which can be more.
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}
