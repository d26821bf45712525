# shellcheck shell=bash
# Sourced by the scripts that run the application beside the stand-in: every
# address the application reaches, pointed at the stand-in on HOST (host:port),
# so that a run talks to nothing beyond this machine.

standin_env() { # host:port; prints NAME=VALUE lines
  local service
  for service in AUTH FIRESTORE STORAGE REMOTE_CONFIG FUNCTIONS; do
    echo "TESSARON_${service}_EMULATOR_HOST=$1"
  done
  echo "TESSARON_API_BASE_URL=http://$1"
  echo "TESSARON_GOOGLE_OAUTH_BASE=http://$1/__standin/google"
  echo "TESSARON_DEPOSITORY_BASE_URL=http://$1/depository/api"
  echo "TESSARON_DEPOSITORY_ORIGIN=http://$1"
  echo "TESSARON_IPO_RESULT_URL=http://$1/ipo-result-site/"
  echo "TESSARON_CAPTCHA_OCR_URL=http://$1/captcha-ocr/read"
}

use_standin() { # host:port; exports them
  local line
  while IFS= read -r line; do
    export "${line?}"
  done < <(standin_env "$1")
}
