#pragma once

namespace kestro {

// What the browser engine needs before the application object exists. Its sandbox cannot run
// for the root user (as continuous integration runs), so it is switched off then, and only then;
// the engine also wants OpenGL contexts shared between windows. Call it first thing in main().
void PrepareWebEngine();

}  // namespace kestro
