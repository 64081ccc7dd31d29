# What a publisher changes, with -DNAME=value. Each address is a scheme and a host, with no "/" after.

set(CINDROVALE_STORE "https://store.example" CACHE STRING "The app store's web address")
set(CINDROVALE_FACEBOOK "https://facebook.example" CACHE STRING "Host of the maker's Facebook page")
set(CINDROVALE_TWITTER "https://twitter.example" CACHE STRING "Host of the maker's Twitter profile")
set(CINDROVALE_YOUTUBE "https://youtube.example" CACHE STRING "Host of the maker's YouTube channel")
set(CINDROVALE_WEB_SITE "https://zorvanta.example" CACHE STRING "Host of the privacy policy")
set(CINDROVALE_WEB_SERVICE "" CACHE STRING "The service that has the promotions; empty for none")

set(publisher "ca-app-pub-0000000000000000")
set(CINDROVALE_AD_APP_ID "${publisher}~0000000000" CACHE STRING "First ad network: application")
foreach(unit 1 2 3)
    set(CINDROVALE_AD_UNIT_${unit} "${publisher}/0000000000" CACHE STRING "First ad network: unit")
endforeach()
set(CINDROVALE_SECOND_AD_APP_ID "000000000000000000000000"
    CACHE STRING "Second ad network: application")
set(CINDROVALE_SECOND_AD_SIGNATURE "0000000000000000000000000000000000000000"
    CACHE STRING "Second ad network: signature")
