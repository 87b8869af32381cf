/*
 * Defines kVersion, a constant pointer to the version text 0.1.0.
 */
namespace stylora {
const char* const kVersion = "0.1.0";
}
