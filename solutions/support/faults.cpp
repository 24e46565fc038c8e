// The program's own stack and the handler that turns faults into run-time
// errors: a fault inside the stack's guard region is a stack overflow (202),
// any other one an access violation (216), both at the faulting instruction.
#include <alloca.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "internal.h"
#include "runtime.h"

namespace support {

namespace {

// Large enough that no frame of the programs steps over it.
constexpr std::size_t kGuardBytes = 64 * 1024;
// The handler runs here, since the overflowed stack has no room left.
alignas(16) unsigned char alternateStack[64 * 1024];

std::uintptr_t guardLow = 0;
std::uintptr_t guardHigh = 0;
void (*programBody)() = nullptr;
std::size_t topPadding = 0;

std::uintptr_t faultingInstruction(void* context) {
    auto* uc = static_cast<ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

void onFault(int, siginfo_t* info, void* context) {
    auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    int code = address >= guardLow && address < guardHigh ? errStackOverflow : errAccess;
    endWithError(code, faultingInstruction(context));
}

void installHandler() {
    stack_t alt{};
    alt.ss_sp = alternateStack;
    alt.ss_size = sizeof alternateStack;
    sigaltstack(&alt, nullptr);
    struct sigaction action{};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);
}

void* bodyThread(void*) {
    installHandler();  // the alternate stack belongs to this thread
    // Takes back what the top's rounding to a page added, byte for byte.
    void* padding = alloca(topPadding);
    asm volatile("" : : "r"(padding) : "memory");
    programBody();
    normalEnd();
}

}  // namespace

void runProgram(std::size_t stackBytes, void (*body)()) {
    recordImageBase();
    programBody = body;
    // The C library puts the thread's own block at the stack's top, aligned
    // down to its liking: a top on a page boundary keeps that block in one
    // place, and the thread takes back the rounding, so that every byte more
    // of stackBytes is a byte more for the body (the stack variants' depths
    // are set to the level).
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t rounded = (stackBytes + page - 1) / page * page;
    topPadding = rounded - stackBytes;
    // Reserved at once, committed page by page as the recursion reaches it.
    void* region = mmap(nullptr, kGuardBytes + rounded, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (region == MAP_FAILED) runError(errno);
    if (mprotect(region, kGuardBytes, PROT_NONE) != 0) runError(errno);
    guardLow = reinterpret_cast<std::uintptr_t>(region);
    guardHigh = guardLow + kGuardBytes;

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, static_cast<unsigned char*>(region) + kGuardBytes, rounded);
    pthread_t thread;
    int failed = pthread_create(&thread, &attr, bodyThread, nullptr);
    if (failed != 0) runError(failed);
    pthread_join(thread, nullptr);
    std::exit(0);  // not reached: the body ends the process
}

}  // namespace support
