import QtQuick
import Tessaron.Auth

// The identity-provider sign-in of the phone form: the Google button, bound to
// its notifier.
Column {
    id: buttons

    OAuthWatch { id: google; type: "google" }

    SocialAuthButton {
        objectName: "googleButton"
        width: buttons.width
        type: "google"
        loading: google.value ? google.value.loading : false
        onActivated: google.value.run()
    }
}
