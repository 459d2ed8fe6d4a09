#include "core/data_files.h"

#include "core/clock.h"
#include "core/data_file_writer.h"
#include "core/date_format.h"
#include "core/display_dates.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/start_context.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace festorin {

struct DataFiles::Snapshot {
  std::string bytes;
  std::optional<FileTime> stamp; // none for a missing file read as empty
};

namespace {

using namespace std::chrono_literals;

constexpr double kOneMinute = 1.0 / (24 * 60);

[[noreturn]] void fail(const std::string& path, FileStatus status, const SystemError& error,
                       int codeSign, Refusal refusal) {
  if (status == FileStatus::Refused)
    throw DataFileFailure(DataFileFailure::Kind::Refused, path, error.code, refusal);
  if (status == FileStatus::WriteFailure)
    throw DataFileFailure(DataFileFailure::Kind::Write, path, error.code, refusal);
  throw DataFileFailure(DataFileFailure::Kind::Access, path, codeSign * error.code);
}

// The local time of day of a file time, as the long time format shows it.
std::string timeOfDayText(FileTime time) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// 0 for a file that is not there.
std::size_t sizeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

} // namespace

DataFiles::DataFiles(EntryTable& table, Settings& settings, DateFormat& dateFormat,
                     const StartContext& context, const Clock& clock, MessageSink messages,
                     DataFileOptions options)
    : table_(table), settings_(settings), dateFormat_(dateFormat), context_(context), clock_(clock),
      messages_(std::move(messages)), options_(options) {}

const std::string& DataFiles::privateFile() const {
  const bool profile = settings_.keepInProfile != 0 && !context_.profilePrivateFile.empty();
  const std::string& chosen = context_.privateFile(profile);
  if (distrusted_.count(chosen) && !context_.profilePrivateFile.empty())
    return context_.privateFile(!profile);
  return chosen;
}

std::optional<FileTime> DataFiles::privateFileStamp(const std::string& path) {
  const FileLook look = lookAtDataFile(path, Sharing::Private);
  if (look.refusal != Refusal::None)
    distrusted_[path] = look.refusal;
  return look.stamp;
}

std::string DataFiles::choosePrivateFile() {
  distrusted_.clear();
  const std::string& profile = context_.profilePrivateFile;
  const std::string& program = context_.programFolderPrivateFile;
  std::string candidate = program;
  if (profile.empty()) {
    privateFileStamp(program);
  } else {
    std::optional<FileTime> newest;
    if (const auto stamp = privateFileStamp(profile)) {
      newest = stamp;
      candidate = profile;
      settings_.keepInProfile = 1;
    }
    if (const auto stamp = privateFileStamp(program); stamp && (!newest || *stamp > *newest)) {
      newest = stamp;
      candidate = program;
      settings_.keepInProfile = 0;
    }
    // Another user may put a file in the shared program folder: the profile's is safe.
    if (distrusted_.count(candidate)) {
      candidate = profile;
      settings_.keepInProfile = 1;
    }
    // The system-wide file is only read: it wins when it is clearly the newest, or alone.
    const std::string& system = context_.windowsFolderPrivateFile;
    if (const auto stamp = privateFileStamp(system); stamp && (!newest || *newest < *stamp - 4s))
      candidate = system;
  }
  for (const auto& [path, refusal] : distrusted_)
    messages_(Severity::Warning,
              untrustedPrivateFileMessage(path, refusal, path == candidate ? "" : candidate));
  return candidate;
}

DataFiles::Snapshot DataFiles::open(const std::string& path, Sharing sharing) const {
  ReadResult read = options_.readOnly ? readDataFileIfPresent(path, options_.retry, sharing)
                                      : readDataFile(path, options_.retry, sharing);
  if (read.status != FileStatus::Ok)
    fail(path, read.status, read.error, 1, read.refusal);
  Snapshot snapshot;
  snapshot.bytes = std::move(read.bytes);
  if (!read.missing)
    snapshot.stamp = read.stamp;
  return snapshot;
}

void DataFiles::takePrivateFileTime(const std::optional<FileTime>& stamp) {
  // A file missing in read-only mode counts as one created now, as it would have been.
  const DateTime written = stamp ? localDateTime(*stamp) : clock_.now();
  startGap_ = clock_.today() - written;
  missedDays_ = startGap_ - 1;
  if (clock_.now() - written < kOneMinute)
    startGap_ = 0;
}

void DataFiles::readFile(DataFile file) {
  const bool group = file == DataFile::Group;
  const std::string path = group ? context_.groupFile() : choosePrivateFile();
  // With no location left that is the user's own, the settings start afresh.
  Snapshot snapshot = !group && distrusted_.count(path)
                          ? Snapshot{}
                          : open(path, group ? Sharing::Group : Sharing::Private);
  if (group)
    groupStamp_ = snapshot.stamp;
  else
    takePrivateFileTime(snapshot.stamp);
  // The group file is read next: the table is sized for both at once.
  const std::size_t bytesToFollow = group ? 0 : sizeOf(context_.groupFile());
  TextReadResult read =
      readDataFileText(snapshot.bytes, group ? DataFileKind::Group : DataFileKind::Private, path,
                       {table_, settings_, dateFormat_}, messages_, bytesToFollow);
  if (group)
    lastSaver_ = std::move(read.lastSaver);
}

void DataFiles::readBothFiles() {
  const int patternChanges = dateFormat_.patternChanges();
  readFile(DataFile::Private);
  readFile(DataFile::Group);
  if (dateFormat_.patternChanges() != patternChanges)
    rebuildDisplayDates(table_, dateFormat_);
}

void DataFiles::requireWritable() const {
  if (options_.readOnly)
    throw std::logic_error("data files opened read-only are not saved");
}

void DataFiles::writePrivateFile() {
  const std::string path = privateFile();
  if (const auto found = distrusted_.find(path); found != distrusted_.end())
    throw DataFileFailure(DataFileFailure::Kind::Write, path, ErrorAccessDenied, found->second);
  const SaveResult saved = saveDataFile(
      path,
      privateFileText(table_, settings_, dateFormat_, context_.userName, context_.executablePath),
      std::nullopt, options_.retry, Sharing::Private);
  if (saved.status != FileStatus::Ok)
    fail(path, saved.status, saved.error, -1, saved.refusal);
  // The file moves when keepInProfile changed: the other location goes only once this one is safe.
  const std::string& other = path == context_.profilePrivateFile ? context_.programFolderPrivateFile
                                                                 : context_.profilePrivateFile;
  if (!other.empty() && !distrusted_.count(other))
    removeDataFile(other);
}

std::string DataFiles::writeDataFiles(SaveScope scope) {
  requireWritable();
  writePrivateFile();
  if (scope == SaveScope::PrivateFile)
    return {};
  const std::string path = context_.groupFile();
  // A group file that vanished since it was read is written anew: nothing is lost.
  const SaveResult saved =
      saveDataFile(path, groupFileText(table_, context_.userName), groupStamp_, options_.retry);
  if (saved.status == FileStatus::Conflict) {
    lastSaver_ = lastSaverOf(saved.currentBytes);
    return " " + timeOfDayText(saved.stamp) + " Uhr ";
  }
  if (saved.status != FileStatus::Ok)
    fail(path, saved.status, saved.error, -1, saved.refusal);
  groupStamp_ = saved.stamp;
  return {};
}

SaveOutcome DataFiles::saveAll() {
  const std::string conflict = writeDataFiles(SaveScope::BothFiles);
  SaveOutcome outcome = SaveOutcome::Saved;
  if (!conflict.empty()) {
    messages_(Severity::Warning, conflictMessage(lastSaver_, conflict));
    try {
      readFilesAnew();
    } catch (const DataFileFailure& failure) {
      throw ReloadFailure(failure);
    }
    outcome = SaveOutcome::Reloaded;
  }
  table_.clearModified();
  return outcome;
}

void DataFiles::readFilesAnew() {
  table_.clear();
  readBothFiles();
}

void DataFiles::stampPrivateFile() {
  if (options_.readOnly)
    return;
  const std::string path = privateFile();
  if (distrusted_.count(path))
    return; // left as it is; saving tells why
  if (!exists(path))
    writeDataFiles(SaveScope::PrivateFile);
  touchDataFile(path);
}

} // namespace festorin
