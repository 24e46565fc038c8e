// quorix — the checking library for checkers, validators and test generators.
// Header-only: include this file and build with `g++ -std=c++17 -I quorix prog.cpp`.
//
// The API by concern:
//   streams       (streams.h)      InStream with its roles roleInput, roleOutput, roleAnswer:
//                                  init, reset, close; curChar, nextChar, readChar, skipChar,
//                                  unreadChar, skipBlanks; eof, seekEof, eoln, seekEoln,
//                                  readEof, readEoln, readChar(c), readSpace; readToken,
//                                  stringToLongLong, readInt, readLong, stringToDouble,
//                                  readDouble, readLine, nextLine, readToken(ptrn, name),
//                                  readLine(ptrn, name); numberToText.
//                                  The globals inputStream, outputStream, answerStream.
//   verdicts      (verdicts.h)     ResultCode with _ok, _wa, _pe, _fail, _dirt, _pc(n);
//                                  InStream::quit, quit, quitf, ensuref, ensure, libraryFail,
//                                  resultExitCode; setTextColour, printColoured, writeEscaped.
//   registration  (registration.h) registerChecker, registerCheckerFiles, registerValidation,
//                                  registerGen, registerInteraction; setName, startTest; the srand/rand guards.
//   random        (random.h)       random_t with nextBits, next(n), next(from, to) for integers and
//                                  reals, nextBits64, nextSkewed, any, distinct, permutation,
//                                  partition; the global rnd; shuffle.
//   options       (options.h)      opt<T>(name), opt(name, default), hasOpt: generator options.
//   patterns      (patterns.h)     pattern: matches(s), next(rnd).
//   real numbers  (real_compare.h) realsMatch, realError.
//   many values   (many_reads.h)   readInts, readLongs, readDoubles, readTokens(count, ptrn, name).
//   comparisons   (comparisons.h)  compareIntegers, compareReals(maxError), compareTokens,
//                                  compareLines: whole checkers in one call.
#pragma once

#include "result_code.h"
#include "streams.h"
#include "random.h"
#include "state.h"
#include "verdicts.h"
#include "options.h"
#include "registration.h"
#include "further_reads.h"
#include "patterns.h"
#include "pattern_reads.h"
#include "many_reads.h"
#include "real_compare.h"
#include "comparisons.h"
