#pragma once
// A small HTTP proxy on 127.0.0.1 for tests: it records every request it is asked to carry,
// exactly as received, and carries it: an absolute address ("GET http://host:port/path ...")
// goes to that server with the request line in its plain form, a CONNECT becomes a tunnel.
//
//   RecordingProxy proxy;
//   ... the client is told to use proxy.Address() ...
//   EXPECT_THAT(proxy.Requests().Last(), StartsWith("GET http://127.0.0.1:"));
//
// Later requests on a connection it has carried once go through unchanged and unrecorded.

#include <string>

#include "tests/support/RequestLog.h"
#include "tests/support/ScriptedServer.h"

namespace cinevora::testing {

class RecordingProxy {
 public:
  RecordingProxy();

  // "http://127.0.0.1:<port>", the form a proxy setting takes.
  std::string Address() const { return "http://" + server_.HostAndPort(); }
  const RequestLog& Requests() const { return server_.Requests(); }

 private:
  ScriptedServer server_;
};

}  // namespace cinevora::testing
