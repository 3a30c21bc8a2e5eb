#pragma once

#include "support/child_process.hpp"

namespace orlimar {

// A fresh self-signed certificate and its key, as PEM files.
struct Certificate {
  // `subject` is such as "IP:127.0.0.1" or "DNS:example.invalid".
  explicit Certificate(const std::string& subject = "IP:127.0.0.1") {
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                          "-subj", "/CN=test", "-addext", "subjectAltName=" + subject, "-out", file, "-keyout", key});
    if (openssl.Wait() != 0) throw std::runtime_error("cannot make a certificate: " + openssl.Errors());
  }

  TempFolder folder;
  std::string file = folder / "certificate.pem";
  std::string key = folder / "key.pem";
};

}  // namespace orlimar
