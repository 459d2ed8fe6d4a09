// Saves one data file the way the program does: takes its stamp, then saves new content
// against it. The scripts in this folder kill it and inject faults into its system calls.
//
//   file_store_tool <data file> <file with the new content>
//
// Prints "ok", "conflict", "write-failure <code>" or "access-failure <code>"; exits with 0, 3,
// 4 or 5 accordingly (2 for wrong use).

#include "core/file_store.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: file_store_tool <data file> <content file>\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "file_store_tool: cannot read %s\n", argv[2]);
    return 2;
  }
  const std::string content((std::istreambuf_iterator<char>(in)), {});
  // getppid() brackets the save in system-call traces: the scripts count calls between them.
  ::getppid();
  const auto stamp = festorin::dataFileStamp(argv[1]);
  const auto result = festorin::saveDataFile(argv[1], content, stamp);
  ::getppid();
  switch (result.status) {
  case festorin::FileStatus::Ok:
    std::printf("ok\n");
    return 0;
  case festorin::FileStatus::Conflict:
    std::printf("conflict\n");
    return 3;
  case festorin::FileStatus::WriteFailure:
    std::printf("write-failure %d\n", result.error.code);
    return 4;
  case festorin::FileStatus::AccessFailure:
    std::printf("access-failure %d\n", result.error.code);
    return 5;
  case festorin::FileStatus::Refused: // only reading refuses a file
    break;
  }
  return 2;
}
