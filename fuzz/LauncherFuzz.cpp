// The launchers' files (Heroic's JSON, Lutris' and a bottle's YAML, Steam's VDF and ACF) are other programs'
// files: each reader takes any bytes and answers, a prefix it names is never empty, and Lutris names one at most.
#include "save/LauncherConfigs.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto heroic = velmora::heroicPrefixes(bytes))
        for (const velmora::ConfiguredPrefix& game : *heroic)
            if (game.prefix.isEmpty())
                std::abort();
    if (const auto lutris = velmora::lutrisPrefix(bytes, QStringLiteral("kickabout-cup-1700000000.yml"))) {
        if (lutris->size() > 1 || (lutris->size() == 1 && (lutris->front().prefix.isEmpty() ||
                                                           lutris->front().game != QLatin1String("kickabout-cup"))))
            std::abort();
    }
    (void)velmora::bottleName(bytes);
    if (velmora::steamLibraryPaths(bytes).size() > bytes.count("\"path\""))
        std::abort();
    (void)velmora::steamGameName(bytes);
    return 0;
}
