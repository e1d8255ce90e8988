/* Tracing of the repository libraries: a process-wide gate (TRACEFLAG and
   ZAGCRIT) and a writer (ZAGTRACE) that prints the caller's file and line. */
#ifndef ZAGTRACE_H
#define ZAGTRACE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero when tracing is on; set at load time from the environment variable
   RV_TRACE (any value but empty or "0"), and writable by the program. */
extern int TRACEFLAG;
/* Where the next trace text comes from; the caller sets both before ZAGTRACE. */
extern int TRACELINE;
extern const char* TRACEFILENAME;

/* Whether a trace may be written now: non-zero while tracing is on. */
int ZAGCRIT(void);
/* Writes "file:line: text" and a line feed (none when the text ends in one)
   to standard error. The text is written as it stands, never used as a format. */
void ZAGTRACE(const char* text);

#ifdef __cplusplus
}
#endif

/* The gate as the generated code uses it: TRACE("text"); */
#define TRACE(text)                  \
  do {                               \
    if (TRACEFLAG && ZAGCRIT()) {    \
      TRACELINE = __LINE__;          \
      TRACEFILENAME = __FILE__;      \
      ZAGTRACE(text);                \
    }                                \
  } while (0)

#endif
