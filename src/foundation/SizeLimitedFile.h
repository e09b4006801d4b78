#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <optional>

// The one size rule of every file the program reads: a file larger than
// `largest`, far beyond any club's real team, entry, results, meet or bill
// file, is refused before it is read, so a wrong or damaged file cannot take
// minutes and gigabytes. The one opener of a file the program reads (the
// symbol check refuses QFile::open to the libraries beside it), and it reads
// only: open() takes the whole file in, and what it hands on is those bytes,
// never the file, so nothing can be written through it. A refused file fails
// to open and errorString() names the limit (the caller names the file).
class SizeLimitedFile
{
public:
    static constexpr qint64 largest = 32 * 1024 * 1024;

    explicit SizeLimitedFile(const QString &path);
    SizeLimitedFile(const SizeLimitedFile &) = delete;
    SizeLimitedFile &operator=(const SizeLimitedFile &) = delete;

    bool open();
    void close();
    bool exists() const;
    qint64 size() const;
    QString errorString() const { return m_error; }

    // What is left of the opened file.
    QByteArray readAll();
    // The opened file's bytes, for a reader of lines.
    QIODevice &bytes() { return m_buffer; }

    // Why a file of this many bytes is not read ("it is larger than 32 MB,
    // the largest file the program reads"); empty when it may be read.
    static QString refusal(qint64 size);
    // The same for the file at a path (none there: empty).
    static QString refusalOf(const QString &path);

    // The first count bytes of a file, to tell its kind: whatever its size,
    // as no more is read. Nothing when it cannot be opened.
    static std::optional<QByteArray> firstBytes(const QString &path, qint64 count);

private:
    QString m_path;
    QByteArray m_content;
    QBuffer m_buffer;
    QString m_error;
};
