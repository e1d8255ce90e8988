// Past the file-size limit the kernel kills a writer with SIGXFSZ, before it
// can say anything or remove its temporary files. Programs that write output
// ignore the signal, so the write fails with "File too large" and the program
// reports it and cleans up like any other failed write.
#pragma once

void ignoreFileSizeSignal();
