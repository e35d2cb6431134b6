namespace NucleonServer {
const char* Version() { return "0"; }
}  // namespace NucleonServer
