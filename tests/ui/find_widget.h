#pragma once
// A window's widgets and actions found by their object names. A missing or doubled name ends the
// program with that name: a renamed control must never let a check pass on nothing or the wrong
// one.

#include <QList>
#include <QObject>
#include <QtGlobal>

namespace festorin::test {

template <class T> T* widget(const QObject& parent, const char* name) {
  const QList<T*> found = parent.findChildren<T*>(QString::fromLatin1(name));
  if (found.size() != 1)
    qFatal("%s: %lld children of type %s named \"%s\"", qPrintable(parent.objectName()),
           static_cast<long long>(found.size()), T::staticMetaObject.className(), name);
  return found.front();
}

} // namespace festorin::test
