#include "platform/codepage/Cp936Converter.h"

#include <unicode/ucnv.h>

namespace cinevora {

UConverter* OpenCp936Converter() {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open("windows-936", &status);
  if (U_FAILURE(status)) {
    ucnv_close(converter);
    return nullptr;
  }
  // Unmappable characters become the code page's default character "?", as on Windows.
  ucnv_setSubstChars(converter, "?", 1, &status);
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr,
                        &status);
  return converter;
}

}  // namespace cinevora
