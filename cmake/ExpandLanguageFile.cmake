# Writes the installed language file: LANGUAGE_FILE with the texts that the script TEXTS defines added at its end.
#
#   cmake -DLANGUAGE_FILE=... -DTEXTS=... -DOUTPUT=... -DDTM_MANUFACTURER_ID=... -DDTM_DEVICE_TYPE=... -P <this file>
cmake_minimum_required(VERSION 3.25)

file(READ ${LANGUAGE_FILE} language_file)

# text(<key> <English text>)
function(text key english)
    get_property(known GLOBAL PROPERTY "text ${key}" SET)
    string(FIND "${language_file}" "key=\"${key}\"><locale code=\"en\"" position)
    if(known OR position GREATER -1)
        message(FATAL_ERROR "The key ${key} has two English texts.")
    endif()
    set_property(GLOBAL PROPERTY "text ${key}" TRUE)

    string(REPLACE "&" "&amp;" english "${english}")
    string(REPLACE "<" "&lt;" english "${english}")
    set_property(GLOBAL APPEND_STRING PROPERTY texts
        "    <text key=\"${key}\"><locale code=\"en\">${english}</locale></text>\n")
endfunction()

include(${TEXTS})

get_property(texts GLOBAL PROPERTY texts)
string(REPLACE "</resources>" "\n  <section name=\"Device description\">\n${texts}  </section>\n</resources>"
    language_file "${language_file}")
file(WRITE ${OUTPUT} "${language_file}")
