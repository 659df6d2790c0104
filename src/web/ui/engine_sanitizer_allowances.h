#pragma once

// Include in the one file that holds main() of every program that runs the browser engine.
//
// The browser engine (Chromium inside Qt WebEngine) comes prebuilt, without the sanitizers. In the
// sanitizer build a program that runs it still runs under both, with two allowances for the
// engine alone: the memory its own libraries keep until the process ends is not reported as
// leaked, and AddressSanitizer does not check that a delete names the allocated type, a check the
// engine's own sized deletes fail inside its library. Every other check stays on; the options
// given in ASAN_OPTIONS and LSAN_OPTIONS are added to these. Programs without the engine keep the
// full set.
#if defined(__SANITIZE_ADDRESS__)
#define KESTRO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRO_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef KESTRO_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}
// What was let through is not listed at the end of every run.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\nleak:libQt6WebEngineWidgets.so\nleak:libfontconfig.so\n";
}
#endif
