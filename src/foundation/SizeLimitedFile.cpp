#include "foundation/SizeLimitedFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

SizeLimitedFile::SizeLimitedFile(const QString &path) : m_path(path), m_buffer(&m_content) {}

QString SizeLimitedFile::refusal(qint64 size)
{
    if (size <= largest)
        return {};
    return QStringLiteral("it is larger than %1 MB, the largest file the program reads").arg(largest / (1024 * 1024));
}

QString SizeLimitedFile::refusalOf(const QString &path)
{
    return refusal(QFileInfo(path).size());
}

std::optional<QByteArray> SizeLimitedFile::firstBytes(const QString &path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In pieces: a read of the whole count at once takes a buffer of that
    // size for every small file looked at.
    constexpr qint64 piece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < count) {
        const QByteArray more = file.read(std::min(count - bytes.size(), piece));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

bool SizeLimitedFile::open()
{
    close();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    // The size of the opened file, so a file swapped after a look at its name is judged too.
    if (const QString refused = refusal(file.size()); !refused.isEmpty()) {
        m_error = refused;
        return false;
    }
    // Read as large as the file says it is, then on to one byte past the
    // limit for a file that grows, or tells no size, while it is read; never
    // a buffer of the limit's size for every small settings file.
    m_content = file.read(std::min(largest, file.size()) + 1);
    while (m_content.size() <= largest && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min<qint64>(64 * 1024, largest + 1 - m_content.size()));
        if (more.isEmpty())
            break;
        m_content.append(more);
    }
    if (file.error() != QFileDevice::NoError || m_content.size() > largest) {
        m_error = m_content.size() > largest ? refusal(m_content.size()) : file.errorString();
        m_content.clear();
        return false;
    }
    m_error.clear();
    return m_buffer.open(QIODevice::ReadOnly);
}

void SizeLimitedFile::close()
{
    m_buffer.close();
    m_content.clear();
}

bool SizeLimitedFile::exists() const
{
    return QFileInfo::exists(m_path);
}

qint64 SizeLimitedFile::size() const
{
    return QFileInfo(m_path).size();
}

QByteArray SizeLimitedFile::readAll()
{
    if (!m_buffer.isOpen())
        return {};
    if (m_buffer.pos() == 0) {
        m_buffer.seek(m_content.size());
        return m_content;
    }
    return m_buffer.readAll();
}
