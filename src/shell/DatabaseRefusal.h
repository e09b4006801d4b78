#pragma once

#include "foundation/dbUpdate.h"

#include <QString>

// What the user is told when the club's database does not open: the path,
// the reason in their words and what they can do about it.
class DatabaseRefusal
{
public:
    // The title of the message.
    static QString title();
    // "<path> is locked by another program." and what to do, on lines of
    // their own (carriage returns).
    static QString text(const QString &path, const dbUpdate::Refusal &refusal);
    // Status text of a start-up that found no file at the recorded path.
    static QString missing(const QString &path);
    // Status text of a start-up whose file did not open: the same hint, and why.
    static QString notOpened(const QString &path, const dbUpdate::Refusal &refusal);
    // Status text after a database was created with none open: the same
    // hint, until it is opened.
    static QString notOpenYet(const QString &path);

private:
    static QString noDatabaseHint(const QString &why);
    static QString reason(const QString &path, const dbUpdate::Refusal &refusal);
    static QString advice(const QString &path, const dbUpdate::Refusal &refusal);
    // The copies that hold the club's records as they were.
    static QString restoreAdvice(const QString &path);
};
