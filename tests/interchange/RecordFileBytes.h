/*
 * Builds fixed-length record files byte by byte for tests. FamilyRecordBytes starts as a
 * blank-filled record of Parents5File::RecordSize and writes text, little-endian 16-bit integers
 * and 32-bit floats at given offsets, with swimmer() filling one of three 84-byte swimmer slots
 * that begin at offset 127. SiblingRecord does the same for a record of any length, and
 * siblingSwimmer, siblingEntry and siblingSplit fix lengths of 76, 51 and 8 bytes with their field
 * offsets. siblingFile joins records in the order given into one file's bytes. Every setter
 * returns the record itself so calls chain, and callers must keep each offset plus width inside
 * the record.
 */
#pragma once

#include "interchange/Parents5File.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <initializer_list>

// Fixed-length record files byte by byte, as the former version and the
// sibling program write them.

// One record of the former version's family file, built field by field.
class FamilyRecordBytes
{
public:
    // Blank-filled, so any field never set reads as spaces.
    FamilyRecordBytes() : m_bytes(Parents5File::RecordSize, ' ') {}

    FamilyRecordBytes &text(int offset, const QByteArray &value)
    {
        // Replaces exactly value.size() bytes, so the record keeps its length while the value
        // fits; a shorter value leaves the field's remaining blanks in place.
        m_bytes.replace(offset, value.size(), value);
        return *this;
    }
    FamilyRecordBytes &integer(int offset, qint16 value)
    {
        // Two bytes, low byte first: 1 is written as 01 00.
        qToLittleEndian(value, m_bytes.data() + offset);
        return *this;
    }
    FamilyRecordBytes &real(int offset, float value)
    {
        quint32 bits = 0;
        // Copies the float's four bytes into an integer so they can be written low byte first,
        // whatever the host's byte order.
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, m_bytes.data() + offset);
        return *this;
    }
    // A swimmer in slot 0, 1 or 2.
    FamilyRecordBytes &swimmer(int slot, const QByteArray &first, qint16 number, qint16 active, float birthday,
                               const QByteArray &initials, const QByteArray &squad = {}, const QByteArray &citizen = {})
    {
        // Slot 0 starts at 127, slot 1 at 211, slot 2 at 295.
        const int at = 127 + slot * 84;
        // Fields not taken as parameters get the same fixed values in every slot, so each
        // swimmer's last name is "Shaw".
        return text(at, first)
            .text(at + 15, "Shaw")
            .text(at + 46, "J")
            .text(at + 47, initials)
            .real(at + 50, birthday)
            .text(at + 54, "F")
            .text(at + 55, squad)
            .integer(at + 65, active)
            .integer(at + 67, 1)
            .integer(at + 71, number)
            .real(at + 73, 240901)
            .real(at + 77, 0)
            .text(at + 81, citizen);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Fixed-length records written byte by byte, as the sibling program does.
class SiblingRecord
{
public:
    // Blank-filled like FamilyRecordBytes; siblingEntry overwrites every byte with zero.
    explicit SiblingRecord(int length) : m_bytes(length, ' ') {}
    SiblingRecord &text(int offset, int width, const QString &value)
    {
        // Pads with spaces or cuts to exactly width bytes, e.g. "CT" at width 4 becomes "CT  ",
        // and a 25-character name at width 20 loses its last 5.
        const QByteArray bytes = value.toLatin1().leftJustified(width, ' ', true);
        std::memcpy(m_bytes.data() + offset, bytes.constData(), size_t(width));
        return *this;
    }
    // The field's bytes exactly as given, whatever they hold.
    SiblingRecord &raw(int offset, const QByteArray &bytes)
    {
        // Copies every byte of the value and does no Latin-1 conversion, padding or cutting.
        std::memcpy(m_bytes.data() + offset, bytes.constData(), size_t(bytes.size()));
        return *this;
    }
    SiblingRecord &integer(int offset, qint16 value)
    {
        qToLittleEndian(value, m_bytes.data() + offset);
        return *this;
    }
    SiblingRecord &single(int offset, float value)
    {
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, m_bytes.data() + offset);
        return *this;
    }
    SiblingRecord &mark(int offset, quint8 value)
    {
        m_bytes[offset] = char(value);
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

inline SiblingRecord siblingSwimmer(const QString &first, const QString &last, const QString &sex, float birth,
                             const QString &initials, const QString &team, qint16 firstEntry)
{
    // The widths 20+30+2+2+2+4+4+6+4+2 add up to the 76-byte length, with firstEntry filling the
    // last two bytes.
    return SiblingRecord(76)
        .text(0, 20, first)
        .text(20, 30, last)
        .integer(50, 0)
        .integer(52, 0)
        .text(54, 2, sex)
        .single(56, birth)
        .text(60, 4, initials)
        .text(64, 6, team)
        .text(70, 4, "CT")
        .integer(74, firstEntry);
}

inline SiblingRecord siblingEntry(qint16 event, float prelim, float finals, qint16 next, qint16 firstSplit = 0,
                           qint16 relay = 0)
{
    SiblingRecord r(51);
    // Unset bytes in these records must be zero rather than the constructor's blanks.
    for (int i = 0; i < 51; ++i)
        r.mark(i, 0);
    // Bytes 38-41 hold the same values in every entry; next fills the last two of the 51 bytes.
    return r.integer(0, event)
        .single(6, prelim)
        .single(14, finals)
        .integer(30, relay)
        .integer(32, firstSplit)
        .mark(38, 1)
        .mark(39, 4)
        .mark(40, 2)
        .integer(41, 1250)
        .integer(49, next);
}

inline SiblingRecord siblingSplit(float time, qint16 round, qint16 next)
{
    // Four bytes of time, then round and next as two-byte integers, filling 8 bytes.
    return SiblingRecord(8).single(0, time).integer(4, round).integer(6, next);
}

inline QByteArray siblingFile(std::initializer_list<SiblingRecord> records)
{
    QByteArray bytes;
    // No separator between records, so each one starts where the previous record ends.
    for (const SiblingRecord &r : records)
        bytes += r.bytes();
    return bytes;
}
