#pragma once
// The program's two data files: which private file is read, reading both into the entry table
// with the times the start policy, the report and the conflict check depend on, and saving them
// so that no save overwrites the group file another user wrote since it was read.

#include "core/data_file_messages.h"
#include "core/data_file_reader.h"
#include "core/file_store.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace festorin {

class Clock;
struct StartContext;

struct DataFileOptions {
  // For a reader that must leave no trace (the command-line report): no file is created,
  // stamped or written, a missing file reads as empty, and saving is refused.
  bool readOnly = false;
  RetryPolicy retry;
};

enum class DataFile { Group, Private };
enum class SaveScope { PrivateFile, BothFiles };

struct Saved {};
// What a save came to: written; refused because another user wrote the group file meanwhile;
// or failed, with the old file as it was.
using SaveReport = std::variant<Saved, SaveConflict, DataFileFailure>;

class DataFiles {
public:
  // Every argument must outlive this object.
  DataFiles(EntryTable& table, Settings& settings, DateFormat& dateFormat,
            const StartContext& context, const Clock& clock, MessageSink messages,
            DataFileOptions options = {});

  // Reads the private file (the most recently written of its locations, which sets or clears
  // keepInProfile) or the group file; their entries are appended to the table. A missing file is
  // created empty. Throws DataFileFailure when a file cannot be created or opened.
  void readFile(DataFile file);
  // The start's reading: the private file, then the group file. Entries read before a date
  // pattern option then show the pattern in force at the end.
  void readBothFiles();

  // Writes the private file; with both files, then the group file too, unless it changed since
  // this program read or wrote it.
  SaveReport writeDataFiles(SaveScope scope);

  // The save command: after a conflict both files are read anew, and the table holds them as
  // they are; the caller applies its category view, sort order and counts again. The table is
  // clean afterwards, unless the save failed: then it is as it was. Throws DataFileFailure only
  // when reading anew fails; the table then holds part of the files.
  SaveReport saveAll();

  // Empties the table and reads both files again.
  void readFilesAnew();

  // At start: a private file that does not exist yet is written now; then its modification time
  // becomes now (failures ignored), from which the next start takes its start gap.
  void stampPrivateFile();

  // Today at midnight minus the private file's modification time, in days; 0 when it was
  // written less than a minute ago.
  double startGap() const { return startGap_; }
  // How many days the report looks back at least: the start gap minus 1, before the one-minute
  // rule.
  double missedDays() const { return missedDays_; }
  // When the options dialog is confirmed.
  void resetMissedDays() { missedDays_ = 0; }
  // The group file's modification time when it was last read or written by this program.
  const std::optional<FileTime>& groupFileStamp() const { return groupStamp_; }
  // The user who saved the group file last, as its first line names them.
  const std::string& lastSaver() const { return lastSaver_; }
  // The private file a save writes: the profile one when keepInProfile is set (and there is one),
  // the other one when that is a file another user may have planted.
  const std::string& privateFile() const;

private:
  struct Snapshot;
  std::string choosePrivateFile();
  std::optional<FileTime> privateFileStamp(const std::string& path);
  Snapshot open(const std::string& path, Sharing sharing) const;
  void takePrivateFileTime(const std::optional<FileTime>& stamp);
  std::optional<DataFileFailure> writePrivateFile();
  void requireWritable() const;

  EntryTable& table_;
  Settings& settings_;
  DateFormat& dateFormat_;
  const StartContext& context_;
  const Clock& clock_;
  MessageSink messages_;
  DataFileOptions options_;

  double startGap_ = 0;
  double missedDays_ = 0;
  std::optional<FileTime> groupStamp_;
  std::string lastSaver_;
  // Private files found not to be the user's own when they were last chosen from.
  std::map<std::string, Refusal> distrusted_;
};

} // namespace festorin
