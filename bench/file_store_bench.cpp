// Saving and reading a data file of 100,000 entries (about 5 MB): a save writes it whole and
// syncs it to disk; a read takes it whole into memory.

#include "core/file_store.h"

#include "tests/core/test_folder.h"

#include <benchmark/benchmark.h>

using namespace festorin;
using festorin::test::TestFolder;

namespace {

// Only the number in the surname changes, so the size follows from the count, and the same count
// gives the same bytes.
std::string entries(int count) {
  std::string text = ";Hans\r\n[Festorin-Liste]\r\n";
  for (int i = 0; i < count; ++i)
    text += "Erika\tMuster" + std::to_string(i) + "\t12.08.1964\tHochzeitstag\tStandesamt\r\n";
  return text;
}

void BM_SaveDataFile(benchmark::State& state) {
  const std::string content = entries(100000);
  TestFolder folder;
  const std::string file = folder.path("Festori0.INI");
  // The first save has no stamp to pass and is not timed. It creates the file, so each timed save
  // replaces an existing one.
  auto stamp = saveDataFile(file, content, std::nullopt).stamp;
  for (auto _ : state) {
    const auto result = saveDataFile(file, content, stamp);
    if (result.status != FileStatus::Ok)
      state.SkipWithError("save failed");
    // Each save passes on the stamp that the save before it returned, so the stamp has to be
    // renewed in every iteration.
    stamp = result.stamp;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadDataFile(benchmark::State& state) {
  const std::string content = entries(100000);
  TestFolder folder;
  const std::string file = folder.path("Festori0.INI");
  saveDataFile(file, content, std::nullopt);
  for (auto _ : state) {
    const auto result = readDataFile(file);
    // Comparing the sizes shows a failed or partial read without adding a comparison of 5 MB to
    // the timing.
    if (result.bytes.size() != content.size())
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(result.bytes.data());
  }
  // Turns the time into bytes per second. The file was only just written and is read repeatedly,
  // so the system can serve it from its cache.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

} // namespace
