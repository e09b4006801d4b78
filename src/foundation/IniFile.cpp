#include "foundation/IniFile.h"

#include "foundation/IniEdit.h"
#include "foundation/IniLineReader.h"
#include "foundation/IniRewrite.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SizeLimitedFile.h"
#include "platform/ReplacingFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

IniRewrite rewriteOf(const std::vector<IniFile::Write> &writes)
{
    std::vector<IniEdit> edits;
    edits.reserve(writes.size());
    for (const IniFile::Write &write : writes)
        edits.emplace_back(write.section, write.key, write.value);
    return IniRewrite(std::move(edits));
}

// A name that cannot stand in its line as itself would never be found again,
// and each write of it would add another copy: such a write is refused.
bool storable(const IniFile::Write &write)
{
    return IniLine::storableSection(IniLine::storedName(write.section))
           && IniLine::storableKey(IniLine::storedName(write.key));
}

// A file the user made read-only is left as it is, as Windows leaves it,
// although a new file could be renamed over it in a folder that takes new
// files. The write bits count, not only what this user may do: the
// administrator may write anything.
bool readOnlyIniFile(const QString &path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(permissions & QFileDevice::WriteUser) || !(permissions & anyWrite);
}

} // namespace

IniFile::IniFile(const QString &path, ReplacingFileSet *set) : m_path(path), m_set(set) {}

std::optional<QByteArray> IniFile::value(const QString &section, const QString &key) const
{
    SizeLimitedFile file(m_path);
    if (m_path.isEmpty() || RefusedFiles::refused(m_path) || !file.open())
        return std::nullopt;
    const IniLine::Name sectionName = IniLine::nameOf(section);
    const IniLine::Name keyName = IniLine::nameOf(key);
    std::optional<QByteArray> found;
    IniLineReader(file.bytes()).forEachKey([&](const IniLine::Name &in, const IniLine &line) {
        if (in == sectionName && line.name() == keyName)
            found = line.value();
        return bool(found);
    });
    return found;
}

bool IniFile::write(const QString &section, const QString &key, const std::optional<QByteArray> &value) const
{
    return write(std::vector<Write>{{section, key, value}});
}

bool IniFile::write(const std::vector<Write> &writes) const
{
    if (!writable(writes))
        return false;
    SizeLimitedFile in(m_path);
    const bool existed = in.exists();
    const bool adds = std::any_of(writes.begin(), writes.end(), [](const Write &write) { return bool(write.value); });
    if (!existed && !adds)
        return true; // nothing to remove
    if (existed && !in.open())
        return fail(in.errorString());
    if (existed && readOnlyIniFile(m_path))
        return leaveReadOnly(writes, in.bytes());
    return replace(writes, existed ? &in.bytes() : nullptr);
}

bool IniFile::writeAfresh(const std::vector<Write> &writes) const
{
    return writable(writes) && replace(writes, nullptr);
}

bool IniFile::writable(const std::vector<Write> &writes) const
{
    m_error.clear();
    m_reason.clear();
    if (m_path.isEmpty())
        return fail(QStringLiteral("the file has no name"));
    if (!std::all_of(writes.begin(), writes.end(), storable))
        return fail(QStringLiteral("a name cannot stand in the file"));
    // A file too large to read is never written over: what it holds stays.
    if (const QString refused = SizeLimitedFile::refusalOf(m_path); !refused.isEmpty())
        return fail(refused);
    return true;
}

bool IniFile::fail(const QString &reason) const
{
    m_reason = reason;
    // Some of the system's reasons name the file already.
    m_error = reason.contains(m_path) ? reason : reason + QStringLiteral(" (") + m_path + u')';
    return false;
}

// The new file is written beside the old one and takes its place in one step
// (or, where the folder takes no new file, is written over the old one once
// that was read whole: the writer decides).
bool IniFile::replace(const std::vector<Write> &writes, QIODevice *in) const
{
    ReplacingFile out(m_path, m_set);
    if (!out.open())
        return fail(out.errorString());
    IniRewrite rewrite = rewriteOf(writes);
    if (!rewrite.run(in, out.device())) {
        out.cancel();
        return fail(in ? in->errorString() : QStringLiteral("the file could not be read"));
    }
    if (!rewrite.changed()) {
        out.cancel();
        return true;
    }
    return out.commit() || fail(out.errorString());
}

// The file read whole, and as the writes leave it; nothing when it could not
// be read (the reason is then set).
std::optional<IniFile::WholeRewrite> IniFile::rewriteWhole(const std::vector<Write> &writes, QIODevice *in) const
{
    WholeRewrite whole;
    QBuffer old(&whole.before);
    if (in) {
        whole.before = in->readAll();
        if (!in->atEnd()) {
            fail(in->errorString());
            return std::nullopt;
        }
        old.open(QIODevice::ReadOnly);
    }
    QBuffer result(&whole.after);
    result.open(QIODevice::WriteOnly);
    IniRewrite rewrite = rewriteOf(writes);
    if (!rewrite.run(in ? &old : nullptr, result)) {
        fail(QStringLiteral("the file could not be read"));
        return std::nullopt;
    }
    whole.changed = rewrite.changed();
    return whole;
}

// A file the user made read-only: writes that would leave it as it is are
// done; any other is refused.
bool IniFile::leaveReadOnly(const std::vector<Write> &writes, QIODevice &in) const
{
    const std::optional<WholeRewrite> whole = rewriteWhole(writes, &in);
    if (!whole)
        return false;
    return whole->after == whole->before || fail(QStringLiteral("the file is read-only"));
}
