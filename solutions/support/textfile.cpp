// The two text files of a solution run, each with a 128-byte buffer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "internal.h"
#include "runtime.h"

namespace support {

int ioResult = 0;
InputFile input;

OutputFile output;

// One write call for the whole buffer; a short write means the medium is full.
void writeBuffer() {
    if (output.pos == 0) return;
    ssize_t done = write(output.fd, output.buf, static_cast<size_t>(output.pos));
    if (done < 0) noteError(errno);
    else if (done < output.pos) noteError(ENOSPC);
    output.pos = 0;
}

bool refillInput() {
    if (input.ended || input.fd < 0) return false;
    ssize_t got;
    do {
        got = read(input.fd, input.buf, kBufferSize);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        // A pipe whose writer has gone counts as the end of the data.
        if (got < 0 && errno != EPIPE) noteError(errno);
        input.ended = true;
        input.pos = input.len = 0;
        input.buf[0] = kAfterData;
        return false;
    }
    input.pos = 0;
    input.len = static_cast<int>(got);
    input.buf[input.len] = kAfterData;
    return true;
}

void openInput(const char* name) {
    input.fd = open(name, O_RDONLY);
    if (input.fd < 0) {
        noteError(errno);
        return;
    }
    // A folder opens but cannot be read: refused here, before the output exists.
    struct stat st;
    if (fstat(input.fd, &st) == 0 && S_ISDIR(st.st_mode)) noteError(EISDIR);
}

void createOutput(const char* name) {
    output.fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (output.fd < 0) {
        noteError(errno);
        return;
    }
    struct stat st;
    if (fstat(output.fd, &st) != 0) {
        noteError(errUnknownFileType);
        return;
    }
    output.device = S_ISCHR(st.st_mode);
}

void writeText(const char* text) {
    while (*text != '\0') writeChar(*text++);
}

void writeLineEnd() {
    writeChar('\r');
    writeChar('\n');
    flush();
}

void writeOutPending() {
    if (output.fd >= 0) writeBuffer();
}

void closeFiles() {
    if (output.fd >= 0) {
        writeBuffer();
        close(output.fd);
        output.fd = -1;
    }
    if (input.fd >= 0) {
        close(input.fd);
        input.fd = -1;
    }
}

void normalEnd() {
    closeFiles();  // a failure here is not reported
    std::exit(0);
}

}  // namespace support
