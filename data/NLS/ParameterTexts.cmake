# The English texts of the module's parameters, their entries and their alarms. cmake/ExpandLanguageFile.cmake runs this
# file when the product is built and adds the texts to the installed NLS/Language.xml.
#
#   text(<key> <text>)

# The ways in which the tables in src/device/description derive keys from a stem.
function(standard stem label help)
    text(${stem}_label "${label}")
    text(${stem}_help "${help}")
endfunction()

function(plain stem label help)
    text(${stem} "${label}")
    text(${stem}_help "${help}")
endfunction()

# parameter(<name> <label> <help> [<unit>])
function(parameter name label help)
    text(${name}_Label "${label}")
    text(${name}_Help "${help}")
    if(ARGC GREATER 3)
        text(${name}_ConstantUnit "${ARGV3}")
    endif()
endfunction()

function(bit name mask label help)
    math(EXPR value "${mask}")
    text(${name}_${value}_BitEnumDescr "${label}")
    text(${name}_${value}_BitEnumHelp "${help}")
endfunction()

# What the four limits of a measured value are called, and what it means to pass one.
set(limit_LOW "low")
set(limit_LOW_LOW "low-low")
set(limit_HIGH "high")
set(limit_HIGH_HIGH "high-high")
set(tooltip_LOW "Low")
set(tooltip_LOW_LOW "Low-Low")
set(tooltip_HIGH "High")
set(tooltip_HIGH_HIGH "High-High")
set(side_LOW "below")
set(side_LOW_LOW "below")
set(side_HIGH "above")
set(side_HIGH_HIGH "above")
set(raises_LOW "a pre-alert")
set(raises_LOW_LOW "an alert")
set(raises_HIGH "a pre-alert")
set(raises_HIGH_HIGH "an alert")

# limits(<stem> <measured value> <unit or ""> <limit>...)
function(limits stem value unit)
    foreach(limit IN LISTS ARGN)
        parameter(${stem}_${limit}_LIMIT "${value} ${limit_${limit}} limit"
                  "A value ${side_${limit}} this limit raises ${raises_${limit}}." ${unit})
    endforeach()
endfunction()

# limit_bits(<alarm word> <measured value> <lowest bit> <limit>...): consecutive bits, one for each limit.
function(limit_bits word value mask)
    foreach(limit IN LISTS ARGN)
        bit(${word} ${mask} "${value} ${limit_${limit}}" "The value is ${side_${limit}} its ${limit_${limit}} limit.")
        math(EXPR mask "${mask} << 1")
    endforeach()
endfunction()

# tooltips(<stem> <measured value> <advice> <limit>...)
function(tooltips stem value advice)
    foreach(limit IN LISTS ARGN)
        text(TOOLTIP_${stem}_${tooltip_${limit}}_Alarm
             "${value} is ${side_${limit}} its ${limit_${limit}} limit. ${advice}")
    endforeach()
endfunction()

set(low_limits LOW_LOW LOW)
set(high_limits HIGH HIGH_HIGH)
set(all_limits ${low_limits} ${high_limits})

# ---- Units and texts that everything shares

text(blank "")
text(kilobytes "KB")
text(percent "%")
text(no_help_available "No help is available.")
text(UNKNOWN_VALUE "Unknown value")
foreach(name MIN_CYCLE_T NV_CYCLE_T SHED_RCAS SHED_ROUT CONFIRM_TIME)
    text(${name}_ConstantUnit "1/32 ms")
endforeach()

# ---- The block record

plain(block_tag "Block tag" "The name of the block, unique in the fieldbus system.")
plain(dd_member "DD member" "Identifies the block as a member of the device description.")
plain(dd_item "DD item" "Identifies the block's description in the device description.")
plain(dd_revis "DD revision" "The revision of the block's description.")
plain(profile "Profile" "The number of the profile that the block follows.")
plain(profile_revision "Profile revision" "The revision of the profile that the block follows.")
plain(execution_time "Execution time" "The time that one execution of the block takes.")
plain(execution_period "Execution period" "The time from one execution of the block to the next.")
plain(num_of_params "Number of parameters" "How many parameters the block has.")
plain(next_fb_to_execute "Next block to execute" "The index of the function block that runs after this one.")
plain(views_index "Views index" "The index of the block's first view object.")
plain(number_view_3 "View 3 objects" "How many objects view 3 takes.")
plain(number_view_4 "View 4 objects" "How many objects view 4 takes.")

# ---- Parameters of every block

standard(st_rev "Static revision" "Counts the changes of the block's static data.")
standard(tag_desc "Tag description" "Free text that says what the block is used for.")
standard(strategy "Strategy" "A number for grouping blocks. The block does not use it.")
standard(alert_key "Alert key" "The number of the plant unit, by which a host sorts alarms.")
plain(target_mode "Target mode" "The mode that the block is asked to take.")
plain(actual_mode "Actual mode" "The mode that the block is in.")
plain(permitted_mode "Permitted modes" "The modes that may be chosen as target.")
plain(normal_mode "Normal mode" "The mode of the block in normal operation.")
plain(mode_automatic "Automatic" "The block works normally.")
plain(mode_out_of_service "Out of service" "The block is not executed.")
text(mode_manual "Manual")
plain(permitted_automatic "Automatic" "Automatic may be chosen as target mode.")
plain(permitted_out_of_service "Out of service" "Out of service may be chosen as target mode.")

standard(block_err "Block error" "The errors of the hardware and software that the block relies on.")
plain(subcode_other "Other" "An error without a code of its own.")
plain(subcode_block_config "Block configuration error" "The block's settings are incomplete or contradict each other.")
plain(subcode_link_config "Link configuration error" "A link of the block is set up wrongly.")
plain(subcode_simulation "Simulation active" "Simulation is switched on.")
plain(subcode_override "Local override" "A local setting overrides the output.")
plain(subcode_fault_state "Fault state set" "The device is in its fault state.")
plain(subcode_maint_soon "Maintenance needed soon" "An alarm is active that calls for maintenance soon.")
plain(subcode_input_fail "Input failure" "An input has failed or its status is bad.")
plain(subcode_output_fail "Output failure" "An output has failed.")
plain(subcode_mem_fail "Memory failure" "The device's memory has failed.")
plain(subcode_lost_static "Static data lost" "Stored settings have been lost.")
plain(subcode_lost_nv "Non-volatile data lost" "Stored values have been lost.")
plain(subcode_readback_fail "Readback check failed" "The value read back differs from the output.")
plain(subcode_maint_now "Maintenance needed now" "The device needs maintenance at once.")
plain(subcode_power_up "Power-up" "The device has just been powered up.")
plain(subcode_out_of_service "Out of service" "The block is out of service.")

plain(uninitialized "Uninitialized" "No value has been set.")
plain(acknowledged "Acknowledged" "An operator has acknowledged the alarm.")
plain(unacknowledged "Unacknowledged" "Whether the alarm still waits for an operator's acknowledgement.")
text(unacknowledged_evt_help "Whether the event still waits for an acknowledgement.")
plain(update_state "Update state" "Whether the last change of static data has been reported.")
plain(update_reported "Update reported" "The change has been reported to the host.")
plain(update_not_reported "Update not reported" "The change has not been reported to the host yet.")
plain(time_stamp "Time stamp" "When the change was detected.")
plain(static_revision "Static revision" "The block's static revision after the change.")
plain(relative_index "Relative index" "The index of the parameter that was changed.")
plain(alarm_state "Alarm state" "Whether the alarm is active and whether it has been reported.")
plain(alarm_state_1 "Clear, reported" "The alarm has cleared and this has been reported.")
plain(alarm_state_2 "Clear, not reported" "The alarm has cleared, but this has not been reported yet.")
plain(alarm_state_3 "Active, reported" "The alarm is active and has been reported.")
plain(alarm_state_4 "Active, not reported" "The alarm is active, but has not been reported yet.")
plain(sub_code "Subcode" "The cause of the alarm.")
text(value_label "Value")
text(alm_value_help "The value at the time when the alarm was detected.")
foreach(state RANGE 16)
    text(discrete_state_${state} "State ${state}")
endforeach()
text(discrete_state_0_help "The discrete value is off.")
text(discrete_state_1_help "The discrete value is on.")

# ---- Standard parameters of the transducer blocks

plain(blk_char "Directory entry" "One entry of the directory.")
text(transducer_directory_label "Transducer directory")
text(collection_directory_label "Collection directory")

standard(transducer_type "Transducer type" "The kind of transducer that the block describes.")
standard(press_cal "Pressure with calibration" "A standard pressure transducer with calibration.")
standard(temp_cal "Temperature with calibration" "A standard temperature transducer with calibration.")
standard(d_temp_cal "Dual temperature with calibration" "A standard two-sensor temperature transducer with calibration.")
standard(radar_cal "Radar level with calibration" "A standard radar level transducer with calibration.")
standard(flow_cal "Flow with calibration" "A standard flow transducer with calibration.")
standard(bas_p_valve "Basic positioner valve" "A standard basic valve positioner.")
standard(adv_p_valve "Advanced positioner valve" "A standard advanced valve positioner.")
standard(disc_valve "Discrete valve" "A standard on/off valve.")
plain(other "Other" "None of the standard transducer types.")

standard(xd_error "Transducer error" "The most important error of the transducer.")
standard(unspec_err "Unspecified error" "An error that could not be identified.")
standard(gen_err "General error" "An error that fits none of the other kinds.")
standard(cal_err "Calibration error" "The calibration failed or is faulty.")
standard(config_err "Configuration error" "The configuration failed or is faulty.")
standard(elec_fail "Electronics failure" "An electronic component has failed.")
standard(mech_fail "Mechanical failure" "A mechanical component has failed.")
standard(io_fail "I/O failure" "An input or output has failed.")
standard(data_integ_err "Data integrity error" "Stored data may no longer be valid.")
text(software_err_label "Software error")
text(algorithm_err_label "Algorithm error")

plain(discrete_contained "Value" "The block's discrete primary value.")
text(status_label "Status")
text(status_contained_help "How far the primary value can be trusted.")

# status(<quality> <its text> [<sub-status> <its text>]...): each sub-status comes with each of four limit states.
function(status quality quality_text)
    set(limit_keys not_ltd low_ltd high_ltd const)
    set(limit_texts "not limited" "low limited" "high limited" "constant")
    while(ARGN)
        list(POP_FRONT ARGN cause cause_text)
        foreach(limit limit_text IN ZIP_LISTS limit_keys limit_texts)
            plain(status_${quality}_${cause}_${limit} "${quality_text}: ${cause_text}, ${limit_text}"
                  "Quality: ${quality_text}. Sub-status: ${cause_text}. The value is ${limit_text}.")
        endforeach()
    endwhile()
endfunction()

status(bad "Bad"
       non "non-specific" config "configuration error" connect "not connected" device "device failure"
       sensor "sensor failure" comm_last "no communication (last usable value)"
       comm_no_val "no communication (no usable value)" oos "out of service")
status(uncertain "Uncertain"
       non "non-specific" last "last usable value" subst "substitute value" init "initial value"
       snsr "sensor conversion not accurate" rng "engineering unit range violation" sub "sub-normal")
status(good_noncas "Good"
       non "non-specific" blk_alm "active block alarm" adv_alm "active advisory alarm" crit_alm "active critical alarm"
       unack_blk_alm "unacknowledged block alarm" unack_adv_alm "unacknowledged advisory alarm"
       unack_crit_alm "unacknowledged critical alarm")
status(good_cas "Good (cascade)"
       non "non-specific" init_ack "initialization acknowledged" init_req "initialization requested"
       not_invited "not invited" not_selected "not selected" do_not_select "do not select"
       loc_override "local override" fs_act "fault state active" init_fs "initiate fault state")

# ---- The resource block

standard(rs_state "Resource state" "The state of the device's function block application.")
plain(state_restart "Start/restart" "The resource is starting.")
plain(state_init "Initialization" "The resource is being initialized.")
plain(state_linking "On-line linking" "The resource is setting up its links.")
plain(state_online "On-line" "The resource works normally.")
plain(state_standby "Standby" "The resource block is out of service.")
plain(state_failure "Failure" "The resource has detected a failure.")

set(test_keys boolean integer8 integer16 integer32 unsigned8 unsigned16 unsigned32 float visible_string octet_string
              date time time_diff bitstring dll_time)
set(test_types "Boolean" "Integer8" "Integer16" "Integer32" "Unsigned8" "Unsigned16" "Unsigned32" "floating point"
               "visible string" "octet string" "date" "time of day" "time difference" "bit string" "time value")
foreach(key type IN ZIP_LISTS test_keys test_types)
    plain(test_${key} "Test ${type}" "Lets conformance tests read and write the data type ${type}.")
endforeach()

standard(dd_resource "DD resource" "The tag of the resource that holds the device description.")
text(mfr_id_help "The manufacturer's fieldbus identification number.")
math(EXPR manufacturer "${DTM_MANUFACTURER_ID}")
math(EXPR manufacturer_hex "${DTM_MANUFACTURER_ID}" OUTPUT_FORMAT HEXADECIMAL)
text(MANUFAC_ID_${manufacturer}_EnumDescr "Manufacturer ${manufacturer_hex}")
standard(manufac_id "Manufacturer" "The manufacturer's fieldbus identification number.")
standard(dev_type "Device type" "The manufacturer's number for this type of device.")
math(EXPR device_type "${DTM_DEVICE_TYPE}")
text(DEV_TYPE_${device_type}_EnumDescr "T563Z")
standard(dev_rev "Device revision" "The manufacturer's revision number of the device.")
standard(dd_rev "DD revision" "The lowest revision of the device description that fits the device.")

plain(grant "Grant" "What a host or a local panel may change.")
plain(deny "Deny" "What has been taken back from a host or a local panel.")
set(access_keys program tune alarm local)
set(access_labels "Program" "Tune" "Alarm" "Local")
set(access_rights "A host may change mode, setpoint and output" "A host may change tuning parameters"
                  "A host may change alarm parameters" "A local panel may change mode, setpoint and output")
foreach(key label right IN ZIP_LISTS access_keys access_labels access_rights)
    plain(grant_${key} "${label}" "${right}.")
    plain(deny_${key} "${label} denied" "The ${key} permission has been taken back.")
endforeach()

standard(hard_types "Hardware types" "The kinds of hardware that can be used as channels.")
plain(hardware_scalar_input "Scalar input" "The device has analog inputs.")
plain(hardware_scalar_output "Scalar output" "The device has analog outputs.")
plain(hardware_discrete_input "Discrete input" "The device has discrete inputs.")
plain(hardware_discrete_output "Discrete output" "The device has discrete outputs.")

standard(restart "Restart" "Restarts the device.")
plain(restart_run "Run" "Normal operation.")
plain(restart_resource "Restart resource" "Restarts the resource and keeps its settings.")
plain(restart_defaults "Restart with defaults" "Restarts the resource and sets all settings to their defaults.")
plain(restart_processor "Restart processor" "Restarts the device as at power-up.")

standard(features "Features" "The options that the resource supports.")
standard(feature_sel "Selected features" "The options of the resource that are switched on.")
plain(feature_unicode "Unicode strings" "Texts may be stored as Unicode.")
plain(feature_report "Reports" "The device reports alerts.")
plain(feature_faultstate "Fault state" "The device has a fault state.")
plain(feature_soft_write "Soft write lock" "Writing can be locked by a parameter.")
plain(feature_hard_write "Hard write lock" "Writing can be locked by a switch.")
plain(feature_out_readback "Output readback" "Outputs are read back.")
plain(feature_direct_write "Direct write" "The output hardware can be written directly.")
plain(feature_bypass_auto "Bypass in automatic mode" "The bypass can be changed in an automatic mode.")

standard(cycle_type "Cycle types" "The ways in which the resource can execute its blocks.")
standard(cycle_sel "Selected cycle type" "The way in which the resource executes its blocks.")
plain(block_scheduled "Scheduled" "Blocks run by the function block schedule.")
plain(block_completion "Completion of block execution" "A block runs when the one before it has finished.")
plain(block_manufacturer "Manufacturer specific" "Blocks run in a way that the manufacturer defines.")

standard(min_cycle_t "Minimum cycle time" "The shortest cycle that the resource can keep.")
standard(memory_size "Memory size" "The configuration memory of the empty resource.")
standard(nv_cycle_t "Non-volatile cycle time" "The time between two copies to non-volatile memory. 0 means never.")
standard(free_space "Free space" "The memory that is left for further configuration.")
standard(free_time "Free time" "The processing time that is left for further blocks.")
standard(shed_rcas "Remote cascade time-out" "How long a block waits for a host's remote cascade value.")
standard(shed_rout "Remote output time-out" "How long a block waits for a host's remote output value.")

standard(fault_state "Fault state" "Whether output blocks are held in their fault state.")
standard(set_fstate "Set fault state" "Puts the resource into the fault state.")
standard(clr_fstate "Clear fault state" "Ends the fault state once its cause has gone.")
plain(clear_faultstate "Clear" "Ends the fault state.")
text(off "Off")
text(clear_faultstate_off_help "Normal operation.")
text(active "Active")
text(active_faultstate_help "The fault state is active.")
plain(faultstate_off "Off" "Normal operation.")
plain(faultstate_set "Set" "Starts the fault state.")

standard(max_notify "Maximum notifications" "How many unconfirmed alerts the device can hold.")
standard(lim_notify "Notification limit" "How many unconfirmed alerts the device may hold.")
standard(confirm_time "Confirm time" "How long the device waits for a confirmation before it reports again.")
standard(write_lock "Write lock" "Locks the device's parameters against writing.")
plain(write_not_locked "Not locked" "Parameters can be written.")
plain(write_locked "Locked" "Only the write lock itself can be written.")
standard(write_pri "Write alarm priority" "The priority of the alarm that is raised when the write lock is cleared.")
plain(discrete_value "Value" "The discrete value at the time when the alarm was detected.")

set(summary_keys current unacked unreported disabled)
set(summary_entries curr unack unrep disab)
set(summary_states active unacknowledged unreported disabled)
set(summary_labels "Active" "Unacknowledged" "Unreported" "Disabled")
foreach(key entry state label IN ZIP_LISTS summary_keys summary_entries summary_states summary_labels)
    standard(${key}_summary "${label} alarms" "The block's alarms that are ${state}.")
    plain(${entry}_summ_0 "Discrete alarm ${state}" "The discrete (write lock) alarm is ${state}.")
    plain(${entry}_summ_7 "Block alarm ${state}" "The block alarm is ${state}.")
endforeach()
standard(ack_option "Acknowledge option" "The block's alarms that are acknowledged automatically.")
standard(itk_ver "ITK version" "The major version of the interoperability test that the device has passed.")

parameter(MEASUREMENT_IDENT_PRODUCT_ID "Product identifier" "Identifies the product of the measurement processor.")
set(processor_keys MEASUREMENT FIELDBUS)
set(processor_labels "Measurement" "Fieldbus")
foreach(key label IN ZIP_LISTS processor_keys processor_labels)
    string(TOLOWER "the module's ${label} processor" processor)
    parameter(${key}_IDENT_SERIAL_NUMBER "${label} serial number" "The serial number of ${processor}.")
    parameter(${key}_IDENT_HW_REVISION "${label} hardware revision" "The hardware revision of ${processor}.")
    parameter(${key}_IDENT_SOFTWARE_VERSION "${label} software version" "The software version of ${processor}.")
    parameter(${key}_IDENT_FIRMWARE_CRC "${label} firmware CRC" "The checksum of the firmware of ${processor}.")
endforeach()

# ---- Field diagnostics

text(_FD_VER_Label "Field diagnostics version")
text(_FD_MAINT_ACTIVE_Label "Active maintenance conditions")
text(_FD_MAINT_MAP_Label "Maintenance map")
text(_FD_MAINT_MASK_Label "Maintenance mask")
text(_FD_MAINT_PRI_Label "Maintenance alarm priority")
set(word_keys ACTIVE MAP MASK)
set(word_meanings "is active" "counts as a call for maintenance" "is not reported to the host")
foreach(key meaning IN ZIP_LISTS word_keys word_meanings)
    foreach(condition RANGE 1 10)
        math(EXPR value "1 << ${condition}")
        text(_FD_MAINT_${key}_${value} "Condition ${condition}")
        text(_FD_MAINT_${key}_${value}_Help "Diagnostic condition ${condition} ${meaning}.")
    endforeach()
endforeach()
text(_FD_MAINT_ALM_UNACKNOWLEDGED_Label "Acknowledgement")
plain(_FD_MAINT_ALM_UNACKNOWLEDGED_0 "Uninitialized" "No value has been set.")
plain(_FD_MAINT_ALM_UNACKNOWLEDGED_1 "Acknowledged" "An operator has acknowledged the alarm.")
plain(_FD_MAINT_ALM_UNACKNOWLEDGED_2 "Unacknowledged" "The alarm waits for an operator's acknowledgement.")
text(_FD_MAINT_ALM_ALARMSTATE_Label "Alarm state")
plain(_FD_MAINT_ALM_ALARMSTATE_0 "Uninitialized" "No value has been set.")
plain(_FD_MAINT_ALM_ALARMSTATE_1 "Clear, reported" "The alarm has cleared and this has been reported.")
plain(_FD_MAINT_ALM_ALARMSTATE_2 "Clear, not reported" "The alarm has cleared, but this has not been reported yet.")
plain(_FD_MAINT_ALM_ALARMSTATE_3 "Active, reported" "The alarm is active and has been reported.")
plain(_FD_MAINT_ALM_ALARMSTATE_4 "Active, not reported" "The alarm is active, but has not been reported yet.")
text(_FD_MAINT_ALM_TIMESTAMP_Label "Time stamp")
text(_FD_MAINT_ALM_SUBCODE_Label "Subcode")
text(_FD_MAINT_ALM_VALUE_Label "Value")

# ---- Acknowledgement, in the system block and in every segment block

parameter(LATCHING_ALARM_ACKNOWLEDGE "Acknowledge latched alarms" "Clears the latched alarms whose cause has gone.")
bit(LATCHING_ALARM_ACKNOWLEDGE 0x8000 "Acknowledge" "Acknowledges the latched alarms.")
parameter(ALARM_ACKNOWLEDGE_REQUIRED "Acknowledgement required" "Whether a latched alarm waits to be acknowledged.")
bit(ALARM_ACKNOWLEDGE_REQUIRED 0x8000 "Required" "A latched alarm waits to be acknowledged.")

# ---- The system block

parameter(SYSTEM_ALARMS "System alarms" "The active alarms of the module itself.")

set(feeds A B)
set(feed_bits 0x10000000 0x01000000)
foreach(feed lowest_bit IN ZIP_LISTS feeds feed_bits)
    set(value "Power feed ${feed} voltage")
    parameter(POWER_FEED_${feed}_VOLTAGE "${value}" "The supply voltage at power input ${feed}." "V")
    limits(POWER_FEED_${feed}_VOLTAGE "${value}" "V" ${all_limits})
    limit_bits(SYSTEM_ALARMS "${value}" ${lowest_bit} ${all_limits})
    tooltips(Power_Feed_${feed}_Voltage "${value}" "Check the bulk power supply and its wiring." ${all_limits})
endforeach()

parameter(MODULE_TEMPERATURE "Module temperature" "The temperature inside the module." "°C")
limits(MODULE_TEMP "Module temperature" "°C" ${high_limits})
limit_bits(SYSTEM_ALARMS "Module temperature" 0x00400000 ${high_limits})
tooltips(Module_Temperature "Module temperature" "Check the ventilation of the cabinet." ${high_limits})

parameter(SELF_TEST_FAULT_ALARMS "Self-test faults" "The self-tests that the module has failed.")
foreach(test RANGE 1 11)
    bit(SELF_TEST_FAULT_ALARMS "0x10 << ${test}" "Self-test ${test} failed" "The module has failed self-test ${test}.")
endforeach()
foreach(log 1 2)
    parameter(SELF_TEST_LOG_${log}_DATE_TIME "Self-test log ${log} time" "When the logged self-test fault occurred.")
    parameter(SELF_TEST_LOG_${log}_CODE "Self-test log ${log} code" "The code of the logged self-test fault.")
endforeach()

parameter(RESET_MEASUREMENT_PROCESSOR "Reset measurement processor" "Restarts the processor that measures the segments.")
bit(RESET_MEASUREMENT_PROCESSOR 0x8000 "Reset" "Restarts the measurement processor.")
parameter(SET_DATE_TIME "Date and time" "The module's clock: year, month, day, hour, minute and second.")
parameter(RESET_RETRANS_COUNTERS_METHODS "Reset retransmission counters"
          "Resets the retransmission counters of the module, a segment or a device.")
parameter(DELETE_SGM_DEV_DATA_METHODS "Delete historian data"
          "Deletes the data stored for the module, a segment or a device.")
parameter(RESET_RETR_COUNT_U "Counter reset code" "Chooses by number which retransmission counters are reset.")
parameter(DEL_DATA_U "Data deletion code" "Chooses by number which stored data is deleted.")

parameter(SET_MONITORED_SEGMENTS "Monitored segments" "The segments that the module measures.")
parameter(SET_NON_SCAN_SGM_VAL_TO_NULL "Clear values of unmonitored segments"
          "The segments whose values are set to zero while they are not monitored.")
parameter(SET_ALARMS_TO_LATCH "Latching alarms" "The blocks whose alarms stay active until they are acknowledged.")
foreach(segment RANGE 1 8)
    set(mask "0x10000 >> ${segment}")
    bit(SET_MONITORED_SEGMENTS "${mask}" "Segment ${segment}" "Segment ${segment} is monitored.")
    bit(SET_NON_SCAN_SGM_VAL_TO_NULL "${mask}" "Segment ${segment}"
        "The values of segment ${segment} are zero while it is not monitored.")
    bit(SET_ALARMS_TO_LATCH "${mask}" "Segment ${segment}" "The alarms of segment ${segment} latch.")
endforeach()
bit(SET_ALARMS_TO_LATCH 0x0080 "System" "The alarms of the module itself latch.")

# ---- A segment

parameter(MONITORING_STATUS "Monitoring status" "The state that the module reports for its monitoring of the segment.")
foreach(state RANGE 2)
    text(MONITORING_STATUS_${state}_EnumDescr "State ${state}")
    text(MONITORING_STATUS_${state}_EnumHelp "The module reports monitoring state ${state}.")
endforeach()
parameter(SEGMENT_TAG "Segment tag" "The name of the segment.")
parameter(SEGMENT_ALARMS "Segment alarms" "The active alarms of the segment.")

parameter(SEGMENT_VOLTAGE "Segment voltage" "The DC voltage on the segment." "V")
limits(SEGMENT_VOLTAGE "Segment voltage" "V" ${all_limits})
limit_bits(SEGMENT_ALARMS "Segment voltage" 0x10000000 ${all_limits})
tooltips(Segment_Voltage "Segment voltage" "Check the segment's power supply and its load." ${all_limits})

# noise(<name> <tooltip stem> <label> <high bit> <help>)
function(noise name tooltip label high_bit help)
    parameter(${name} "${label}" "${help}" "mV")
    limits(${name} "${label}" "mV" ${high_limits})
    limit_bits(SEGMENT_ALARMS "${label}" ${high_bit} ${high_limits})
    tooltips(${tooltip}_Frequency_Noise "${label}" "Check shielding, grounding and nearby sources of interference."
             ${high_limits})
endfunction()

noise(AVG_LF_NOISE Average_Low "Average low-frequency noise" 0x4000000 "The average noise below the fieldbus band.")
noise(AVG_FF_NOISE Average_In_Band "Average in-band noise" 0x1000000 "The average noise in the fieldbus band.")
noise(AVG_HF_NOISE Average_High "Average high-frequency noise" 0x400000 "The average noise above the fieldbus band.")
noise(PEAK_LF_NOISE Peak_Low "Peak low-frequency noise" 0x100000 "The highest noise below the fieldbus band.")
noise(PEAK_FF_NOISE Peak_In_Band "Peak in-band noise" 0x40000 "The highest noise in the fieldbus band.")
noise(PEAK_HF_NOISE Peak_High "Peak high-frequency noise" 0x10000 "The highest noise above the fieldbus band.")

parameter(LIVE_DEVICE_COUNT "Live device count" "How many devices communicate on the segment.")
limits(LIVE_DEVICE_COUNT "Live device count" "" LOW HIGH)
limit_bits(SEGMENT_ALARMS "Live device count" 0x4000 LOW HIGH)
tooltips(Live_Device_Count "Live device count" "Check which devices have joined or left the segment." LOW HIGH)

parameter(LAS_DEVICE_TAG "LAS tag" "The tag of the segment's link active scheduler.")
parameter(LAS_DEVICE_ADDRESS "LAS address" "The node address of the segment's link active scheduler.")
parameter(LAS_SIGNAL_LEVEL "LAS signal level" "The signal level of the segment's link active scheduler." "mV")
parameter(LOWEST_SIGNAL_DEVICE_TAG "Lowest-signal device tag" "The tag of the device with the weakest signal.")
parameter(LOWEST_SIGNAL_DEVICE_ADDRESS "Lowest-signal device address"
          "The node address of the device with the weakest signal.")
parameter(LOWEST_SIGNAL_LEVEL "Lowest signal level" "The weakest signal level on the segment." "mV")
parameter(RETRANSMISSIONS "Retransmissions" "How many messages had to be repeated on the segment.")
parameter(RETRANSMISSION_RATE "Retransmission rate" "The share of the segment's messages that had to be repeated." "%")

bit(SEGMENT_ALARMS 0x800 "32 device addresses used" "The module keeps data for 32 devices of this segment already.")
bit(SEGMENT_ALARMS 0x1000 "Short to shield (-)" "The negative conductor is shorted to the shield.")
bit(SEGMENT_ALARMS 0x2000 "Short to shield (+)" "The positive conductor is shorted to the shield.")
text(TOOLTIP_32_device_addresses_used
     "All 32 device positions of the segment are in use. Delete the data of devices that have been removed.")
text(TOOLTIP_-_ve_short_to_shield "The negative conductor is shorted to the shield. Check cables and terminals.")
text(TOOLTIP_+_ve_short_to_shield "The positive conductor is shorted to the shield. Check cables and terminals.")

# ---- A device on a segment

parameter(DEVICE_ADDRESS "Device address" "The device's node address on the segment.")
parameter(DEVICE_TAG "Device tag" "The name of the device.")
parameter(DEVICE_SIGNAL_LEVEL "Signal level" "The level of the signal that the device sends." "mV")
parameter(RETRANSMISSIONS_ "Retransmissions" "How many messages had to be repeated for the device.")
parameter(RETRANSMISSION_RATE_ "Retransmission rate" "The share of the device's messages that had to be repeated." "%")
parameter(RESERVED "Reserved" "Not used.")
parameter(INVERTED_SIGNAL "Inverted signal" "Whether the device's signal has reversed polarity.")
parameter(DEVICE_LIVE "Device live" "Whether the device communicates.")

tooltips(Device_Signal_Level "The device's signal level" "Check the terminators and the device's spur." ${all_limits})
tooltips(Retransmissions "The number of retransmissions" "Check the device's wiring and the segment's noise." HIGH)
tooltips(Retransmission_Rate "The retransmission rate" "Check the device's wiring and the segment's noise." HIGH)
text(TOOLTIP_Inverted_Signal "The device's signal is inverted. Check the polarity of its wiring.")
text(TOOLTIP_Device_Not_Live "The device does not communicate. Check its spur and its power.")
text(TOOLTIP_Device_Removed "The device has left the segment.")
text(TOOLTIP_New_Device "The device has newly joined the segment.")

foreach(device RANGE 1 32)
    limits(DEVICE_${device}_SIGNAL_LEVEL "Device ${device} signal level" "mV" ${all_limits})
    parameter(DEVICE_${device}_RETRANSMISSIONS_LIMIT "Device ${device} retransmissions limit"
              "A count above this limit raises a pre-alert.")
    parameter(DEVICE_${device}_RETRANSM_RATE_LIMIT "Device ${device} retransmission rate limit"
              "A rate above this limit raises a pre-alert." "%")

    set(word DEVICE_ALARMS_ELEM_${device})
    parameter(${word} "Device ${device} alarms" "The active alarms of device ${device}.")
    bit(${word} 0x80 "Device removed" "Device ${device} has left the segment.")
    bit(${word} 0x100 "New device" "Device ${device} has newly joined the segment.")
    limit_bits(${word} "Retransmission rate" 0x200 ${high_limits})
    limit_bits(${word} "Retransmissions" 0x800 HIGH)
    limit_bits(${word} "Signal level" 0x1000 ${all_limits})
endforeach()
