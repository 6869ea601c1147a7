<?xml version="1.0" encoding="UTF-8"?>
<!-- Turns the export document into the page of the private print. The three images lie beside the page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>

  <xsl:template match="/KWZPrameters">
    <html>
      <head>
        <title>T563Z segment diagnostics</title>
        <style type="text/css">
          body { font-family: Arial, sans-serif; font-size: 10pt; }
          h2, h3 { page-break-after: avoid; }
          table { border-collapse: collapse; width: 100%; }
          th, td { border: 1px solid #a0a0a0; padding: 2px 6px; text-align: left; }
          th { background: #e8e8e8; }
          img { vertical-align: middle; }
        </style>
      </head>
      <body>
        <h1>T563Z segment diagnostics</h1>
        <xsl:apply-templates select="SystemResourceBlock | SystemTransducerBlock | SegmentBlocks/Segment"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="SystemResourceBlock | SystemTransducerBlock | Segment">
    <h2><xsl:call-template name="heading"/></h2>
    <xsl:call-template name="parameters"/>
    <!-- A device's first parameter is its address, which is 0 at an empty position. -->
    <xsl:for-each select="Devices/Device[Parameter[1]/@value != '0']">
      <h3><xsl:call-template name="heading"/></h3>
      <xsl:call-template name="parameters"/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template name="heading">
    <xsl:apply-templates select="@alertStatus"/>
    <xsl:value-of select="concat(' ', @label)"/>
  </xsl:template>

  <xsl:template name="parameters">
    <table>
      <thead>
        <tr>
          <th>Parameter</th><th>Value</th><th>Unit</th>
          <th>Low-low</th><th>Low</th><th>High</th><th>High-high</th><th>Status</th>
        </tr>
      </thead>
      <xsl:for-each select="Parameter">
        <tr>
          <td><xsl:value-of select="@label"/></td>
          <!-- Alarms that the module reports only as a bit have small identifiers and no value of their own. -->
          <td><xsl:value-of select="@value[../@parameterID > 65535]"/></td>
          <td><xsl:value-of select="@unit"/></td>
          <td><xsl:value-of select="@LowLowLimit"/></td>
          <td><xsl:value-of select="@LowLimit"/></td>
          <td><xsl:value-of select="@HighLimit"/></td>
          <td><xsl:value-of select="@HighHighLimit"/></td>
          <td><xsl:apply-templates select="@alertStatus"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- The bits 2 and 8 are alerts, 1 and 4 pre-alerts. Whether a device is live is exported as it is, so there 1 is good. -->
  <xsl:template match="@alertStatus">
    <xsl:variable name="inverted" select="number(contains(../@name, 'DEVICE_LIVE'))"/>
    <xsl:choose>
      <xsl:when test=". = $inverted"><img src="image_noalert.bmp" alt="No alert"/></xsl:when>
      <xsl:when test="floor(. div 2) mod 2 = 1 or floor(. div 8) mod 2 = 1"><img src="image_alert.bmp" alt="Alert"/></xsl:when>
      <xsl:otherwise><img src="image_prealert.bmp" alt="Pre-alert"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
