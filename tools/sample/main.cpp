// Writes the sample program folder given on the command line, adding only
// the files it never added there before.
#include "Sample.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvane_sample <program folder>\n");
        return 2;
    }
    const SampleFolder out(QString::fromLocal8Bit(argv[1]));
    writeBaseSample(out);
    writeCreatureSample(out);  // before the game, whose groups roll these creatures
    writeUtilitySample(out);
    writeLibrarySample(out);
    writeEquipmentSample(out);
    // The characters' carried weight comes from the equipment; the game's groups read the characters.
    writeCharacterSample(out);
    writeGameSample(out);
    // The GURPS characters carry the game's equipment too; the world's GURPS game reads them.
    writeGURPSCharacterSample(out);
    writeTableSample(out);
    writeGroupSample(out);
    writeWorldSample(out);
    writeTownSample(out);
    writeCalendarSample(out);
    writeWorldExtrasSample(out);
    writeObjectSample(out);
    std::printf("sample program folder %s: %d files added\n", qPrintable(out.root()), out.written());
    if (!out.saveManifest()) {
        std::fprintf(stderr, "orvane_sample: the list of added files could not be written to %s\n",
                     qPrintable(out.root() + SampleFolder::ManifestName()));
        return 1;
    }
    return 0;
}
