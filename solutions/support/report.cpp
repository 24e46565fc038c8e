// The run-time error report and the end of a failed run.
#include <dlfcn.h>
#include <unistd.h>

#include "internal.h"
#include "runtime.h"

namespace support {

namespace {

std::uintptr_t imageBase = 0;

// "Runtime error     at 00000000" with the number right-aligned before " at"
// and the address as 8 upper-case hexadecimal digits, then CR LF.
void writeReport(int code, std::uintptr_t address) {
    char line[] = "Runtime error     at 00000000\r\n";
    int at = 16;  // the character just before " at"
    unsigned value = static_cast<unsigned>(code);
    do {
        line[at--] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 && at >= 0);
    std::uint32_t offset = static_cast<std::uint32_t>(address - imageBase);
    for (int i = 28; i >= 21; --i) {
        line[i] = "0123456789ABCDEF"[offset & 15];
        offset >>= 4;
    }
    ssize_t ignored = write(1, line, sizeof line - 1);
    (void)ignored;
}

// The code address just inside the call instruction that reached the support.
inline std::uintptr_t callSite(void* returnAddress) {
    return reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
}

}  // namespace

void recordImageBase() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&recordImageBase), &info) != 0 && info.dli_fbase != nullptr)
        imageBase = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

void endWithError(int code, std::uintptr_t address) {
    writeOutPending();
    writeReport(code, address);
    closeFiles();
    _exit(code);
}

void runError(int code) { endWithError(code, callSite(__builtin_return_address(0))); }
void rangeError() { endWithError(errRange, callSite(__builtin_return_address(0))); }
void overflowError() { endWithError(errOverflow, callSite(__builtin_return_address(0))); }

void assertionFailed(const char*, const char*, int) {
    endWithError(errAssertion, reinterpret_cast<std::uintptr_t>(&assertionFailed));
}

}  // namespace support
