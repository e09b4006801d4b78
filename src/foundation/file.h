#pragma once

#include <QString>

// A file path split into folder, name, root name and extension, with an
// existence test and delete. Either "/" or "\" separates folders.
class file
{
public:
    // Keeps the path and splits it. The name is what follows the last
    // separator; the root name is the name before its first dot and the
    // extension the name after it. A name without a dot leaves the root name
    // and the extension as they were.
    void setFile(const QString &path);
    QString getFile() const;
    QString Extension() const;
    QString rootName() const;
    // The folder with its trailing separator; empty when there is none.
    QString pathName() const;
    // True when the path names a normal file (not a folder, not hidden); a
    // name with "*" or "?" is true when anything matches. A Windows drive path
    // is looked for under the home folder, and the name without regard to
    // letter case. Never fails: anything odd gives false.
    bool exists() const;
    // Deletes the file when it exists. False when it existed and could not be
    // deleted, so the caller can report it.
    bool deleteFile() const;

    // Extensions go on the file's name, never on its folders: a dot in a
    // folder ("~/.local/share/...") counts for nothing. The extension is
    // given without its dot.
    // The path with the extension added when its name has none.
    static QString withExtension(const QString &path, const QString &extension);
    // The path with its name's extension (after the name's first dot, as
    // rootName splits it) replaced, or added when the name has none.
    static QString changeExtension(const QString &path, const QString &extension);

private:
    QString m_path;
    QString m_folder;
    QString m_name;
    QString m_root;
    QString m_extension;
};
