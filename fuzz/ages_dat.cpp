// ages.dat: any file in the program folder. Properties: the meet editor's
// presets are the groups read, a maximum of 25 read as 99; the standards
// creator's presets are one per line; every group can be shown.
#include "meets/Age_Groups.h"
#include "meets/ProgramFiles.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    fuzzing::scratch(); // the program folder points into it from here on
    const QString path = ProgramFiles::folder() + QStringLiteral("/ages.dat");
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    Age_Groups reader;
    Age_Groups::List groups = reader.readAges(path);
    Age_Groups::List editor = Age_Groups::editorPresets();
    FUZZ_CHECK(editor.size() == groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        FUZZ_CHECK(editor[i].minage() == groups[i].minage());
        FUZZ_CHECK(editor[i].maxage() == (groups[i].maxage() == 25 ? AgeGroup::senior_Max() : groups[i].maxage()));
        groups[i].AgeString();
        editor[i].AgeString();
    }
    for (AgeGroup &group : Age_Groups::standardsPresets())
        group.AgeString();
    return 0;
}
