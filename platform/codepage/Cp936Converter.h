#pragma once
// ICU's converter for the code page 936, set up with the Windows rule for what the code page
// cannot hold.

struct UConverter;

namespace cinevora {

// A new "windows-936" converter that writes "?" for whatever the code page cannot hold; the
// caller owns it (ucnv_close). Null only if ICU has no such converter. Thread-safe.
UConverter* OpenCp936Converter();

}  // namespace cinevora
