// Stands in for libFuzzer in ordinary builds: feeds the target each file of a corpus, cut short at every length and
// with every byte changed in turn.

#include <QDir>

#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Feed(const QByteArray& bytes)
{
    // A block of exactly that size, so that a sanitizer sees a read past its end.
    const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

void FeedVariants(const QByteArray& seed)
{
    Feed(seed);
    for (qsizetype at = 0; at < seed.size(); ++at) {
        Feed(seed.left(at));
        for (const char byte : {'\x00', '\x7F', '\xFF'})
            Feed(QByteArray(seed).replace(at, 1, &byte, 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QFileInfoList seeds = argc > 1 ? QDir(argv[argc - 1]).entryInfoList(QDir::Files) : QFileInfoList();
    for (const QFileInfo& seed : seeds) {
        QFile file(seed.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        FeedVariants(file.readAll());
    }
    std::printf("%d seeds\n", static_cast<int>(seeds.size()));
    return seeds.isEmpty() ? 1 : 0;
}
