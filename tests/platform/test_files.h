#pragma once
// Writing and reading whole small files, for tests that set up and inspect real files.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace festorin::test {

inline void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text);
}

// The content of a file; empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace festorin::test
