#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What every fuzz target shares: the program's folders pointed at a scratch
// folder of this run (nothing touches the real home), files written and read
// byte for byte, and a check that stops the run, so that libFuzzer keeps the
// input that broke a property as it keeps one that crashed.
namespace fuzzing {

// The scratch folder, made on first use together with the folders.
QString scratch();
// A path in the scratch folder.
QString path(const QString &name);

void writeBytes(const QString &path, const QByteArray &bytes);
// The input as the bytes of several files: the parts between lines of
// PartSeparator, at most `count` of them (the last takes the rest), missing
// ones empty. Seeds are the files joined by the separator.
inline constexpr char PartSeparator[] = "\n--next file--\n";
QList<QByteArray> splitParts(const QByteArray &input, int count);
QByteArray readBytes(const QString &path);

[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace fuzzing

#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzing::fail(#condition, __FILE__, __LINE__))
