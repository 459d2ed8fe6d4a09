/*
 * Loads the private and the group file into one table and one set of settings, and saves them
 * again. Reading goes first to the private file, whose place is chosen among up to three by age
 * and trust, then to the group file. The refusals found on the way stay in distrusted_ and steer
 * later saves away from those files. The group file's time stays in groupStamp_, so that a save
 * can notice another user's; the table is then read anew.
 */
#include "core/data_files.h"

#include "core/clock.h"
#include "core/data_file_writer.h"
#include "core/date_format.h"
#include "core/display_dates.h"
#include "core/entry_table.h"
#include "core/settings.h"
#include "core/start_context.h"

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace festorin {

// The bytes move on into the reader, so readFile takes the stamp out first.
struct DataFiles::Snapshot {
  std::string bytes;
  std::optional<FileTime> stamp; // none for a missing file read as empty
};

namespace {

using namespace std::chrono_literals;

// Times are counted in days, so a minute is 1/1440, about 0.0007.
constexpr double kOneMinute = 1.0 / (24 * 60);

DataFileFailure failure(const std::string& path, DataFileFailure::Operation operation,
                        FileStatus status, const SystemError& error, Refusal refusal) {
  using Kind = DataFileFailure::Kind;
  if (status == FileStatus::Refused)
    return DataFileFailure(Kind::Refused, operation, path, error.code, refusal);
  if (status == FileStatus::WriteFailure)
    return DataFileFailure(Kind::Write, operation, path, error.code, refusal);
  // Every status not handled above ends as an access failure, which carries no refusal.
  return DataFileFailure(Kind::Access, operation, path, error.code);
}

bool exists(const std::string& path) {
  struct stat st {};
  // Every failure of stat counts as a missing file, also a link whose target is gone.
  return ::stat(path.c_str(), &st) == 0;
}

// 0 for a file that is not there.
std::size_t sizeOf(const std::string& path) {
  struct stat st {};
  // A size that changes before the file is read does no harm, as it only decides how much room the
  // table reserves.
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
}

} // namespace

// Only keeps what it is given; no file is touched before a read or a save is asked for.
DataFiles::DataFiles(EntryTable& table, Settings& settings, DateFormat& dateFormat,
                     const StartContext& context, const Clock& clock, MessageSink messages,
                     DataFileOptions options)
    : table_(table), settings_(settings), dateFormat_(dateFormat), context_(context), clock_(clock),
      messages_(std::move(messages)), options_(options) {}

const std::string& DataFiles::privateFile() const {
  // The setting counts only when there is a profile path. If the chosen file was refused, the
  // other location is used instead; that one may be refused too, so callers look the result up in
  // distrusted_ before they write.
  const bool profile = settings_.keepInProfile != 0 && !context_.profilePrivateFile.empty();
  const std::string& chosen = context_.privateFile(profile);
  if (distrusted_.count(chosen) && !context_.profilePrivateFile.empty())
    return context_.privateFile(!profile);
  return chosen;
}

// Also notes a refusal in distrusted_, so the call matters even where its result is dropped, as in
// choosePrivateFile without a profile.
std::optional<FileTime> DataFiles::privateFileStamp(const std::string& path) {
  const FileLook look = lookAtDataFile(path, Sharing::Private);
  if (look.refusal != Refusal::None)
    distrusted_[path] = look.refusal;
  return look.stamp;
}

std::string DataFiles::choosePrivateFile() {
  // Each read judges the files afresh, so one refused earlier can be used again once its cause is
  // gone.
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
    // The program folder's file must be strictly newer; with equal times the profile's stays
    // chosen.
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
    // With the newest file at 12:00:00, a system-wide one of 12:00:04 still loses and one of
    // 12:00:05 wins. keepInProfile is left alone, so the next save goes to the profile or the
    // program folder, not here.
    if (const auto stamp = privateFileStamp(system); stamp && (!newest || *newest < *stamp - 4s))
      candidate = system;
  }
  // The warnings wait until the choice is final, because each names the file used instead. If the
  // refused file is itself the candidate, none is named.
  for (const auto& [path, refusal] : distrusted_)
    messages_(Severity::Warning,
              untrustedPrivateFileMessage(path, refusal, path == candidate ? "" : candidate));
  return candidate;
}

DataFiles::Snapshot DataFiles::open(const std::string& path, Sharing sharing) const {
  // In read-only mode a missing file is no failure: it gives empty bytes and no stamp.
  ReadResult read = options_.readOnly ? readDataFileIfPresent(path, options_.retry, sharing)
                                      : readDataFile(path, options_.retry, sharing);
  if (read.status != FileStatus::Ok)
    throw failure(path, DataFileFailure::Operation::Read, read.status, read.error, read.refusal);
  Snapshot snapshot;
  snapshot.bytes = std::move(read.bytes);
  if (!read.missing)
    snapshot.stamp = read.stamp;
  return snapshot;
}

void DataFiles::takePrivateFileTime(const std::optional<FileTime>& stamp) {
  // A file missing in read-only mode counts as one created now, as it would have been.
  const DateTime written = stamp ? localDateTime(*stamp) : clock_.now();
  // The gap is in days. missedDays_ is taken from it before a file written less than a minute ago
  // sets startGap_ to 0, so it keeps the measured value: 30 seconds are about 0.00035 days, below
  // kOneMinute.
  startGap_ = clock_.today() - written;
  missedDays_ = startGap_ - 1;
  if (clock_.now() - written < kOneMinute)
    startGap_ = 0;
}

void DataFiles::readFile(DataFile file) {
  const bool group = file == DataFile::Group;
  // choosePrivateFile has to run before distrusted_ is asked about the path, since it fills that
  // map.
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
  // Entries are appended to the table, so the second file's rows follow the first's. The option
  // lines change settings_ and dateFormat_ in place.
  TextReadResult read = readDataFileText(
      std::move(snapshot.bytes), group ? DataFileKind::Group : DataFileKind::Private, path,
      {table_, settings_, dateFormat_}, messages_, bytesToFollow);
  if (group)
    lastSaver_ = std::move(read.lastSaver);
}

void DataFiles::readBothFiles() {
  // Option lines may change the date pattern when rows are already in the table. Only then are the
  // shown dates rebuilt, after both files, so that one pass covers all rows.
  const int patternChanges = dateFormat_.patternChanges();
  readFile(DataFile::Private);
  readFile(DataFile::Group);
  if (dateFormat_.patternChanges() != patternChanges)
    rebuildDisplayDates(table_, dateFormat_);
}

// Saving in read-only mode is a mistake of the calling code, not of the file, so it is thrown and
// not returned in the SaveReport.
void DataFiles::requireWritable() const {
  if (options_.readOnly)
    throw std::logic_error("data files opened read-only are not saved");
}

// Gives nothing on success. A location still refused after privateFile() tried the other one is
// reported as a write failure with its reason, and nothing is written.
std::optional<DataFileFailure> DataFiles::writePrivateFile() {
  const std::string path = privateFile();
  if (const auto found = distrusted_.find(path); found != distrusted_.end())
    return DataFileFailure(DataFileFailure::Kind::Write, DataFileFailure::Operation::Save, path,
                           ErrorAccessDenied, found->second);
  bringIntoSavedForm(table_, {CategoryView::Private});
  // No earlier stamp is passed, unlike for the group file, so another program's change to the
  // private file is not reported as a conflict.
  const SaveResult saved = saveDataFile(
      path,
      privateFileText(table_, settings_, dateFormat_, context_.userName, context_.executablePath),
      std::nullopt, options_.retry, Sharing::Private);
  if (saved.status != FileStatus::Ok)
    return failure(path, DataFileFailure::Operation::Save, saved.status, saved.error,
                   saved.refusal);
  // The file moves when keepInProfile changed: the other location goes only once this one is safe.
  const std::string& other = path == context_.profilePrivateFile ? context_.programFolderPrivateFile
                                                                 : context_.profilePrivateFile;
  // `other` is empty when there is no profile path. A refused file is not removed, just as it is
  // not read or written.
  if (!other.empty() && !distrusted_.count(other))
    removeDataFile(other);
  return std::nullopt;
}

// The private file goes first, and its failure leaves the group file untouched. In a group
// conflict the private entries are therefore already saved.
SaveReport DataFiles::writeDataFiles(SaveScope scope) {
  requireWritable();
  if (std::optional<DataFileFailure> failed = writePrivateFile())
    return std::move(*failed);
  if (scope == SaveScope::PrivateFile)
    return Saved{};
  const std::string path = context_.groupFile();
  // A group file that vanished since it was read is written anew: nothing is lost.
  bringIntoSavedForm(table_, {CategoryView::Group, CategoryView::Holidays});
  const SaveResult saved =
      saveDataFile(path, groupFileText(table_, context_.userName), groupStamp_, options_.retry);
  if (saved.status == FileStatus::Conflict) {
    // The name comes from the bytes the save found in the file, since lastSaver_ still holds the
    // one from the last read.
    lastSaver_ = lastSaverOf(saved.currentBytes);
    return SaveConflict{lastSaver_, saved.stamp};
  }
  if (saved.status != FileStatus::Ok)
    return failure(path, DataFileFailure::Operation::Save, saved.status, saved.error,
                   saved.refusal);
  // Without the new stamp the next save would take this one for another user's and report a
  // conflict.
  groupStamp_ = saved.stamp;
  return Saved{};
}

// After a failure the table keeps its modified mark and its rows, so the save can be tried again.
// After a conflict the files are read anew: private changes come back from the file just saved,
// while unsaved group and holiday changes are lost, as the conflict message tells.
SaveReport DataFiles::saveAll() {
  SaveReport report = writeDataFiles(SaveScope::BothFiles);
  if (std::holds_alternative<DataFileFailure>(report))
    return report;
  if (std::holds_alternative<SaveConflict>(report))
    readFilesAnew();
  table_.clearModified();
  return report;
}

void DataFiles::readFilesAnew() {
  // Reading appends, so without clearing first each entry would stand in the table twice.
  table_.clear();
  readBothFiles();
}

// Must come after the files are read: the start gap is measured from the private file's time,
// which this renews.
void DataFiles::stampPrivateFile() {
  if (options_.readOnly)
    return;
  const std::string path = privateFile();
  if (distrusted_.count(path))
    return; // left as it is; saving tells why
  // A missing file is written in full first, so that there is one to carry the time.
  if (!exists(path))
    if (std::optional<DataFileFailure> failed = writePrivateFile())
      throw std::move(*failed);
  touchDataFile(path);
}

} // namespace festorin
