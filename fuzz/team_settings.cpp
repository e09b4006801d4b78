// The team settings: any Valin6.ini, read through every kind of property, then
// a text, a whole number and a flag written and read back.
#include "foundation/FieldRange.h"
#include "foundation/IniLine.h"
#include "foundation/Profile.h"
#include "foundation/Setupdata.h"
#include "foundation/Windows1252.h"
#include "platform/Folders.h"
#include "support/FoldersTestAccess.h"
#include "platform/WholeCharacters.h"
#include "support/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

namespace {

bool settingText(const QString &text)
{
    return text.size() <= Profile::valueLength && !text.contains(QChar(0)) && !text.startsWith(' ')
           && !text.endsWith(' ') && WholeCharacters::valid(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string content = data.ConsumeRandomLengthString(16384);
    fuzzing::scratch();
    fuzzing::writeBytes(FoldersTestAccess::programFolder() + "/Valin6.ini",
                        QByteArray(content.data(), qsizetype(content.size())));
    Setupdata setup;
    setup.read_setup();

    const QString lsc = setup.LSC();
    FUZZ_CHECK(lsc == lsc.toUpper());
    const qint16 columns = setup.getLabelColumns();
    FUZZ_CHECK(columns == 2 || columns == 3);
    for (const QString &text : {setup.Teamname(), setup.getBillingMessage(), setup.getIDPref(), setup.getCurrency()})
        FUZZ_CHECK(settingText(text));
    FUZZ_CHECK(!std::isnan(setup.getMin100()) && !std::isnan(setup.NameColumnWidth()));
    (void)setup.getAge25s();
    (void)setup.requireMidInitial();
    (void)setup.Landscape();

    // What a setter writes, the getter reads back, trimmed and cut as any value.
    const std::string typed = data.ConsumeRandomLengthString(200);
    const QString name = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    setup.setTeamname(name);
    const QString stored = Windows1252::decode(IniLine::oneLine(Windows1252::encode(name)));
    FUZZ_CHECK(setup.Teamname() == Setupdata::stripend(WholeCharacters::left(Profile::stripend(stored), Profile::valueLength)));
    // An age its field holds reads back; any other is never stored, so the
    // age read before stands.
    const auto age = data.ConsumeIntegral<qint16>();
    const qint16 before = setup.getAge25s();
    setup.putAge25s(age);
    FUZZ_CHECK(setup.getAge25s() == (FieldRange::Age25s.holds(age) ? age : before));
    const bool flag = data.ConsumeBool();
    setup.setLandscape(flag);
    FUZZ_CHECK(setup.Landscape() == flag);
    setup.setLabelColumns(data.ConsumeIntegral<qint16>());
    FUZZ_CHECK(setup.getLabelColumns() == 2 || setup.getLabelColumns() == 3);
    return 0;
}
