// The help viewer (TAVIX.HLP, paged forward and back) and the document
// viewer (TAVIX.DOC, paged forward), both in the start-up text mode.
#pragma once

void show_help();  // ends the program when TAVIX.HLP is not a help file
void show_doc();
