// libFuzzer target of the kept document's reader (tools/fuzz-proposal.sh).
#include "ProposalInvariants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Runs the reader's check on one input and aborts on a fault, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Wraps the fuzzer's bytes without copying them.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fault = zyvtest::readerFault(input);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "reader fault: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
